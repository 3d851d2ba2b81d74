/*
 * Brings the unit to a set-up one key at a time: a key is handed to the caller to press, and the
 * next follows when a frame shows its effect. Begin must come first, as it supplies the image that
 * later frames are compared with. After that OnFrame and TeacherPressed may each return a key.
 * working_ starts as a copy of the target and loses what the teacher takes over, so the run never
 * works against the teacher.
 */
#include "lesson/SetupRun.h"

#include <algorithm>

namespace sorvan {

namespace {

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// working_ copies the member, not the moved-from parameter, so target_ must stay declared before
// it in the class.
SetupRun::SetupRun(Setup target) : target_(std::move(target)), working_(target_) {}

// If the image already matches, the run ends at once as Reached and no key is returned.
std::optional<int> SetupRun::Begin(const TStateImage& image) {
    image_ = image;
    return PressNext();
}

std::optional<int> SetupRun::OnFrame(const TStateImage& image) {
    if (!Running())
        return std::nullopt;
    // Compared with the previous frame, so this must come before image_ is replaced. Changes to
    // flags the set-up leaves open are ignored.
    unexplained_.clear();
    for (std::size_t flag = 0; flag < StateFlagCount; ++flag)
        if (image[flag] != image_[flag] && !MayChange(int(flag)) && Covered(int(flag)))
            unexplained_.push_back(int(flag));
    image_ = image;
    remaining_ = DifferingFunctions(image, working_);
    if (!unexplained_.empty()) {
        // One resent key must account for all the unexplained changes. If flags 4 and 9 changed
        // and a resent key can change 4 alone, the cause is taken to be outside.
        const auto resent = std::find_if(resentKeys_.begin(), resentKeys_.end(), [this](int key) {
            const std::vector<int> flags = FlagsChangedBy(key);
            return std::all_of(unexplained_.begin(), unexplained_.end(),
                               [&](int flag) { return Contains(flags, flag); });
        });
        if (resent != resentKeys_.end())
            endKey_ = *resent;
        End(resent != resentKeys_.end() ? SetupEnd::KeyActedTwice : SetupEnd::ChangedFromOutside);
        return std::nullopt;
    }
    // The effect is measured from the image at the time of the press, not from the last frame, so
    // unrelated frames in between do no harm.
    if (!awaiting_ || !KeyTookEffect(*awaiting_, beforeKey_, image))
        return std::nullopt; // an extra frame, one sent unasked, or the key not acted on yet
    return PressNext();
}

std::optional<int> SetupRun::TeacherPressed(int key) {
    if (!Running())
        return std::nullopt;
    const std::vector<int> flags = FlagsChangedBy(key);
    bool covered = false;
    for (int flag : flags) {
        // Read before the wish is cleared on the next line, or it would be false every time. A
        // source key clears its whole kind, so a teacher choosing TV also cancels a wanted CD.
        covered = covered || working_.wanted[std::size_t(flag)].has_value();
        working_.wanted[std::size_t(flag)].reset();
        if (!Contains(teacherFlags_, flag))
            teacherFlags_.push_back(flag);
    }
    if (covered && !Contains(teacherKeys_, key))
        teacherKeys_.push_back(key);
    remaining_ = DifferingFunctions(image_, working_);
    // Once the teacher takes over a flag of the awaited key, its effect may never show as
    // expected, so the run stops waiting and chooses again.
    const bool awaitedTaken =
        awaiting_ && std::any_of(flags.begin(), flags.end(), [this](int flag) {
            return Contains(FlagsChangedBy(*awaiting_), flag);
        });
    return awaitedTaken ? PressNext() : std::nullopt;
}

// Keys this run has not pressed are ignored. OnFrame uses the list to tell a key that acted twice
// from a change made elsewhere.
void SetupRun::KeyResent(int key) {
    if (Contains(pressedKeys_, key) && !Contains(resentKeys_, key))
        resentKeys_.push_back(key);
}

bool SetupRun::Covered(int flag) const {
    return working_.wanted[std::size_t(flag)].has_value();
}

// What the awaited key and the teacher's keys may change; anything else is someone else's doing.
bool SetupRun::MayChange(int flag) const {
    return Contains(teacherFlags_, flag) || (awaiting_ && Contains(FlagsChangedBy(*awaiting_), flag));
}

std::optional<int> SetupRun::PressNext() {
    awaiting_.reset();
    remaining_ = DifferingFunctions(image_, working_);
    const auto key = NextSetupKey(image_, working_);
    if (!key) {
        End(SetupEnd::Reached);
        return std::nullopt;
    }
    awaiting_ = key;
    // KeyTookEffect needs this state to see whether a toggling key has changed its lamp.
    beforeKey_ = image_;
    pressedKeys_.push_back(*key);
    ++pressed_;
    return key;
}

void SetupRun::EndOnKey(SetupEnd end) {
    if (!Running() || !awaiting_)
        return;
    // Taken before End, which clears awaiting_.
    endKey_ = *awaiting_;
    End(end);
}

void SetupRun::End(SetupEnd end) {
    // A run that is over keeps its first outcome.
    if (!Running())
        return;
    end_ = end;
    awaiting_.reset();
}

} // namespace sorvan
