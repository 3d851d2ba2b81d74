/*
 * Compares a state image with a set-up and picks the key to press next. Source keys and the other
 * keys follow different rules: a source can be missing from what is wanted, while a switched
 * function can also be on against the set-up. NextSetupKey gives one key per call and keeps no
 * plan, so it must be called again with the image that follows each press.
 */
#include "lesson/Setup.h"

#include "protocol/KeyTable.h"
#include "protocol/SourceKeys.h"
#include "protocol/StateFlags.h"

#include <algorithm>
#include <span>

namespace sorvan {

namespace {

// The kind (players or recorders) a source key belongs to; empty for any other key.
std::span<const SourceKey> KindOf(int key) {
    const auto match = [key](const SourceKey& s) { return s.key == key; };
    if (std::any_of(PlayerKeys.begin(), PlayerKeys.end(), match))
        return PlayerKeys;
    if (std::any_of(RecorderKeys.begin(), RecorderKeys.end(), match))
        return RecorderKeys;
    return {};
}

const SourceKey* FindSource(int key) {
    const auto kind = KindOf(key);
    // An empty kind has begin equal to end, which gives null. The pointer refers to the key table
    // and not to the local span, so it outlives this call.
    const auto it =
        std::find_if(kind.begin(), kind.end(), [key](const SourceKey& s) { return s.key == key; });
    return it == kind.end() ? nullptr : &*it;
}

template <std::size_t N>
void CaptureSelected(const std::array<SourceKey, N>& kind, const TStateImage& image, Setup& setup) {
    // With no source or several lit, the kind is left unset: two lit players give a count of 2,
    // and no player is wanted. Unlit sources are not stored as "off".
    const auto on = std::count_if(kind.begin(), kind.end(),
                                  [&](const SourceKey& s) { return image[std::size_t(s.flag)] == 1; });
    for (const auto& source : kind)
        if (on == 1 && image[std::size_t(source.flag)] == 1)
            setup.wanted[std::size_t(source.flag)] = true;
}

bool Differs(const TStateImage& image, const Setup& setup, int flag) {
    const auto& want = setup.wanted[std::size_t(flag)];
    // An unset wish never differs. Any image value other than 1 counts as off.
    return want && (image[std::size_t(flag)] == 1) != *want;
}

// A source key is pressed only to select its source; a wanted "off" of a source is meaningless.
bool SourceDiffers(const TStateImage& image, const Setup& setup, const SourceKey& source) {
    const auto& want = setup.wanted[std::size_t(source.flag)];
    return want && *want && image[std::size_t(source.flag)] != 1;
}

constexpr std::array RunningFlags{StateFlag::PlayingOn, StateFlag::RecordingOn};

bool IsRunningFlag(int flag) {
    return std::find(RunningFlags.begin(), RunningFlags.end(), flag) != RunningFlags.end();
}

// Gives 0 when no console key has this lamp.
int KeyOfFlag(int flag) {
    for (const auto& key : ConsoleKeys)
        if (key.lampFlag == flag)
            return key.number;
    return 0;
}

} // namespace

Setup CaptureSetup(const TStateImage& image, std::string name) {
    Setup setup;
    setup.name = std::move(name);
    for (const auto& key : ConsoleKeys)
        if (!FindSource(key.number))
            setup.wanted[std::size_t(key.lampFlag)] = image[std::size_t(key.lampFlag)] == 1;
    CaptureSelected(PlayerKeys, image, setup);
    CaptureSelected(RecorderKeys, image, setup);
    return setup;
}

std::optional<int> NextSetupKey(const TStateImage& image, const Setup& setup) {
    // A lit flag that differs must be wanted off, so this loop can only stop media. If CD is
    // wanted while playing is on but wanted off, the play key comes first and the CD key on a
    // later call.
    for (int flag : RunningFlags)
        if (Differs(image, setup, flag) && image[std::size_t(flag)] == 1)
            return KeyOfFlag(flag);
    for (const auto& source : PlayerKeys)
        if (SourceDiffers(image, setup, source))
            return source.key;
    for (const auto& source : RecorderKeys)
        if (SourceDiffers(image, setup, source))
            return source.key;
    // Running flags are passed over here so that starting them stays behind every other change.
    for (const auto& key : ConsoleKeys)
        if (!FindSource(key.number) && !IsRunningFlag(key.lampFlag) && Differs(image, setup, key.lampFlag))
            return key.number;
    // Running flags that had to go off were returned by the first loop, so one that differs here
    // is wanted on.
    for (int flag : RunningFlags)
        if (Differs(image, setup, flag))
            return KeyOfFlag(flag);
    return std::nullopt;
}

int DifferingFunctions(const TStateImage& image, const Setup& setup) {
    int count = 0;
    for (const auto& key : ConsoleKeys) {
        // Changing from one player to another counts as 1: the wanted player is not lit, and the
        // old one going out is not counted.
        if (const SourceKey* source = FindSource(key.number))
            count += SourceDiffers(image, setup, *source) ? 1 : 0;
        else
            count += Differs(image, setup, key.lampFlag) ? 1 : 0;
    }
    return count;
}

std::vector<int> FlagsChangedBy(int key) {
    std::vector<int> flags;
    // Selecting one source puts out another of its kind, so going from one player to the next can
    // change two lamps. That is why the whole kind is listed.
    for (const auto& source : KindOf(key))
        flags.push_back(source.flag);
    if (flags.empty())
        if (const ConsoleKey* console = FindConsoleKey(key))
            flags.push_back(console->lampFlag);
    return flags;
}

bool KeyTookEffect(int key, const TStateImage& before, const TStateImage& after) {
    // A source key has worked when its lamp is lit, even if it was lit before. The other keys
    // toggle, so they are judged by a change from `before`.
    if (const SourceKey* source = FindSource(key))
        return after[std::size_t(source->flag)] == 1;
    if (const ConsoleKey* console = FindConsoleKey(key))
        return after[std::size_t(console->lampFlag)] != before[std::size_t(console->lampFlag)];
    // A key without a known lamp has nothing to wait for.
    return true;
}

} // namespace sorvan
