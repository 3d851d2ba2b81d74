// What a phone asks of the console: never "press key 7", since every key toggles and a double tap or a
// resend would undo it, but the state it wants. The UI thread decides each against the lamps it has and
// the keys it already sent for earlier wishes, and presses a key only when one is needed.
#pragma once

#include "protocol/StatusFrame.h"

#include <QString>

#include <chrono>
#include <map>
#include <optional>

namespace sorvan::remote {

enum class WishKind {
    Switch,      // a switching key's function on or off ("student 7 on")
    Select,      // a player or recorder selected
    ApplySetup,  // a set-up, by name
    CancelSetup, // the running set-up stopped
};

struct Wish {
    WishKind kind = WishKind::Switch;
    qint64 id = 0;  // the page's own number, echoed in the answer
    qint64 seq = 0; // the state sequence the page had drawn
    int key = 0;    // Switch, Select
    bool on = false; // Switch
    QString setup;  // ApplySetup

    bool operator==(const Wish&) const = default;
};

enum class WishAnswer { Sent, Already, LinkDown, Refused };

// "sent", "already", "link-down", "refused".
const char* WishAnswerText(WishAnswer answer);

// Keys sent for wishes whose effect no frame has shown yet: flag -> the value wanted. A flag's entry
// ends when a frame shows the value, when the link goes down, or after WishInFlight.
class WishesInFlight {
public:
    using Clock = std::chrono::steady_clock;

    void Sent(int flag, bool value, Clock::time_point now);
    void OnFrame(const TStateImage& image);
    void Clear() { flags_.clear(); }
    // The value a flag will have once the keys in flight took effect, else the image's.
    bool Expected(int flag, const TStateImage& image, Clock::time_point now) const;

private:
    struct InFlight {
        bool value;
        Clock::time_point sent;
    };
    std::map<int, InFlight> flags_;
};

struct WishDecision {
    WishAnswer answer = WishAnswer::Refused;
    std::optional<int> key; // the key to press, when Sent
    int flag = -1;          // the flag that key changes to the wanted value
    bool value = false;
};

// A Switch or Select wish against the image (none before the first frame). Set-up wishes are the set-up
// controller's to decide.
WishDecision DecideKeyWish(const Wish& wish, const std::optional<TStateImage>& image, bool linkDown,
                           const WishesInFlight& inFlight, WishesInFlight::Clock::time_point now);

} // namespace sorvan::remote
