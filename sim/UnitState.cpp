/*
 * Keeps the unit's lamp flags, changes them by key number and prints them as a status frame; it
 * also picks key numbers out of received bytes. A number found by CommandReader goes to PressKey,
 * and Frame then shows the result.
 */
#include "UnitState.h"

#include "protocol/KeyTable.h"
#include "protocol/SourceKeys.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sorvan::sim {

namespace {

template <std::size_t N> bool Select(const std::array<SourceKey, N>& kind, int key, TStateImage& image) {
    const auto chosen =
        std::find_if(kind.begin(), kind.end(), [key](const SourceKey& s) { return s.key == key; });
    if (chosen == kind.end())
        return false;
    // The whole kind is cleared before the chosen flag is set, so one source stays lit. A key
    // outside the kind has changed nothing by here.
    for (const auto& source : kind)
        image[std::size_t(source.flag)] = 0;
    image[std::size_t(chosen->flag)] = 1;
    return true;
}

} // namespace

void UnitState::PressKey(int key) {
    if (Select(PlayerKeys, key, image_) || Select(RecorderKeys, key, image_))
        return;
    if (const ConsoleKey* console = FindConsoleKey(key))
        image_[std::size_t(console->lampFlag)] ^= 1;
}

std::string FrameOfLines(const std::array<int, 6>& lines) {
    std::string frame;
    for (int k = 0; k < 6; ++k) {
        char item[8];
        std::snprintf(item, sizeof item, "L%d=%02X;", k, lines[std::size_t(k)] & 0xff);
        frame += item;
    }
    return frame;
}

std::string UnitState::Frame() const {
    std::array<int, 6> lines{};
    for (std::size_t flag = 0; flag < StateFlagCount; ++flag)
        lines[flag / 8] |= image_[flag] << (flag % 8);
    return FrameOfLines(lines);
}

std::vector<int> CommandReader::Append(std::string_view bytes) {
    std::vector<int> keys;
    pending_.append(bytes);
    std::size_t pos = 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (true) {
        pos = pending_.find("ST", pos);
        if (pos == std::string::npos) {
            // A final S may be half of "ST", so it waits for the next read.
            pos = pending_.size() - (!pending_.empty() && pending_.back() == 'S' ? 1 : 0);
            break;
        }
        // The command may still be arriving; it is kept from pos on.
        if (pending_.size() - pos < KeyCommandLength)
            break;
        const std::string_view c(pending_.data() + pos, KeyCommandLength);
        if (digit(c[2]) && digit(c[3]) && c.substr(4, 4) == "D ST" && c.substr(8, 2) == c.substr(2, 2) &&
            c[10] == 'U') {
            keys.push_back((c[2] - '0') * 10 + (c[3] - '0'));
            pos += KeyCommandLength;
        } else {
            // One byte only, since a whole command may start inside the failed one, as in
            // "ST0ST01D ST01U".
            pos += 1;
        }
    }
    pending_.erase(0, pos);
    return keys;
}

} // namespace sorvan::sim
