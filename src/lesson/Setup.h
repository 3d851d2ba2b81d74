// A set-up: the state a teacher wants the laboratory in, for what the console's keys switch.
#pragma once

#include "protocol/StatusFrame.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sorvan {

// What a set-up wants of the unit. A switched function (a student, a group, pair, microphone, listening,
// beep, the selected player or recorder running) is wanted on or off, or left as it is; a source (player,
// recorder) is wanted selected or left as it is: a source cannot be deselected, only another selected.
struct Setup {
    std::string name; // UTF-8
    std::array<std::optional<bool>, StateFlagCount> wanted{};

    bool operator==(const Setup&) const = default;
};

// The set-up that keeps the unit as this image shows it: every switched function as it is, and the
// selected player and recorder (when exactly one of a kind is selected).
Setup CaptureSetup(const TStateImage& image, std::string name = {});

// The key that changes the first function still differing from the set-up, or nothing when the image is
// the set-up. Keys come in an order that never runs the wrong source: running media switched off first,
// then the sources selected, then the other functions in key order, and running media switched on last.
std::optional<int> NextSetupKey(const TStateImage& image, const Setup& setup);

// How many functions still differ (a source counts once): for showing progress.
int DifferingFunctions(const TStateImage& image, const Setup& setup);

// The flags a key may change on the unit: its own lamp for a switching key, its kind's lamps for a source
// key, none for the link key or an unknown key.
std::vector<int> FlagsChangedBy(int key);

// True when the image shows the key's effect as wanted after it was pressed on `before`.
bool KeyTookEffect(int key, const TStateImage& before, const TStateImage& after);

} // namespace sorvan
