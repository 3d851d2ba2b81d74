#include "lesson/SetupRun.h"

#include <algorithm>

namespace sorvan {

SetupRun::SetupRun(Setup target) : target_(std::move(target)) {}

std::optional<int> SetupRun::Begin(const TStateImage& image) {
    image_ = image;
    remaining_ = DifferingFunctions(image, target_);
    const auto key = NextSetupKey(image, target_);
    if (!key) {
        End(SetupEnd::Reached);
        return std::nullopt;
    }
    return Press(*key);
}

std::optional<int> SetupRun::OnFrame(const TStateImage& image, int answeredKey, bool ours) {
    if (!Running())
        return std::nullopt;
    const TStateImage before = image_;
    if (!Explained(image, answeredKey))
        return std::nullopt;
    image_ = image;
    remaining_ = DifferingFunctions(image, target_);
    if (!ours || !awaiting_ || *awaiting_ != answeredKey)
        return std::nullopt; // a teacher's key or a probe: the run still waits for its own answer

    const int key = *awaiting_;
    awaiting_.reset();
    if (!KeyTookEffect(key, before, image)) {
        if (retried_) {
            endKey_ = key;
            End(SetupEnd::KeyHadNoEffect);
            return std::nullopt;
        }
        retried_ = true;
        return Press(key);
    }
    retried_ = false;
    const auto next = NextSetupKey(image, target_);
    if (!next) {
        End(SetupEnd::Reached);
        return std::nullopt;
    }
    return Press(*next);
}

bool SetupRun::Explained(const TStateImage& image, int answeredKey) {
    const std::vector<int> allowed = FlagsChangedBy(answeredKey);
    unexplained_.clear();
    for (std::size_t flag = 0; flag < StateFlagCount; ++flag)
        if (image[flag] != image_[flag] &&
            std::find(allowed.begin(), allowed.end(), int(flag)) == allowed.end())
            unexplained_.push_back(int(flag));
    if (unexplained_.empty())
        return true;
    image_ = image;
    End(SetupEnd::ChangedFromOutside);
    return false;
}

std::optional<int> SetupRun::Press(int key) {
    awaiting_ = key;
    ++pressed_;
    return key;
}

void SetupRun::End(SetupEnd end) {
    if (!Running())
        return;
    end_ = end;
    awaiting_.reset();
}

} // namespace sorvan
