/*
 * Decides whether a wish for a state needs a key press. DecideKeyWish finds the wish's flag, asks
 * WishesInFlight what that flag is expected to be, and names a key only when this differs from the
 * wanted value. It records nothing itself: the caller has to report a press with Sent and new
 * images with OnFrame, or later decisions go by old values.
 */
#include "remote/Wish.h"

#include "protocol/KeyTable.h"
#include "protocol/SourceKeys.h"
#include "remote/RemoteLimits.h"


namespace sorvan::remote {

namespace {

const SourceKey* FindSourceKey(int key) {
    for (const SourceKey& source : PlayerKeys)
        if (source.key == key)
            return &source;
    for (const SourceKey& source : RecorderKeys)
        if (source.key == key)
            return &source;
    return nullptr;
}

} // namespace

const char* WishAnswerText(WishAnswer answer) {
    switch (answer) {
    case WishAnswer::Sent:
        return "sent";
    case WishAnswer::Already:
        return "already";
    case WishAnswer::LinkDown:
        return "link-down";
    case WishAnswer::Refused:
        break;
    }
    return "refused";
}

void WishesInFlight::Sent(int flag, bool value, Clock::time_point now) {
    flags_[flag] = InFlight{value, now};
}

void WishesInFlight::OnFrame(const TStateImage& image) {
    std::erase_if(flags_, [&](const auto& entry) { return bool(image[std::size_t(entry.first)]) == entry.second.value; });
}

// An entry counts while it is younger than WishInFlight. An older one may still be in the map, but
// then the image decides.
bool WishesInFlight::Expected(int flag, const TStateImage& image, Clock::time_point now) const {
    const auto found = flags_.find(flag);
    if (found != flags_.end() && now - found->second.sent < WishInFlight)
        return found->second.value;
    return image[std::size_t(flag)] != 0;
}

WishDecision DecideKeyWish(const Wish& wish, const std::optional<TStateImage>& image, bool linkDown,
                           const WishesInFlight& inFlight, WishesInFlight::Clock::time_point now) {
    WishDecision decision;
    int flag = -1;
    bool wanted = true;
    if (wish.kind == WishKind::Switch) {
        const ConsoleKey* key = FindConsoleKey(wish.key);
        if (!key || FindSourceKey(wish.key))
            return decision; // sources are selected, not switched
        flag = key->lampFlag;
        wanted = wish.on;
    } else if (wish.kind == WishKind::Select) {
        const SourceKey* source = FindSourceKey(wish.key);
        if (!source)
            return decision;
        flag = source->flag;
    } else {
        return decision;
    }
    // Checked after the key, so an unknown key is refused even with the link down.
    if (linkDown || !image) {
        decision.answer = WishAnswer::LinkDown;
        return decision;
    }
    // Lamp off, wish on: false differs from true, so the key is to be pressed. The same wish again
    // before a frame shows the change finds true expected and gets Already.
    if (inFlight.Expected(flag, *image, now) == wanted) {
        decision.answer = WishAnswer::Already;
        return decision;
    }
    decision.answer = WishAnswer::Sent;
    decision.key = wish.key;
    decision.flag = flag;
    decision.value = wanted;
    return decision;
}

} // namespace sorvan::remote
