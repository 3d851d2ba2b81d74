// What a reply watch knows of the one key it watches, taken on the port thread as the key was written.
#pragma once

#include "link/LinkClock.h"
#include "protocol/StatusFrame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sorvan {

struct WatchRecord {
    std::string command;       // the key command as written
    TStateImage imageBefore{}; // the unit's state as the last frame before the key showed it
    LinkClock::time_point writtenAt; // just before the write
    std::uint64_t keySeq = 0;  // the key's number among the user's keys written since the port thread began
    std::uint64_t framesAtWrite = 0;          // whole frames received before the write
    std::optional<std::uint64_t> answerFrame; // the number of the frame in the key's place (AnswerLedger)
    std::uint64_t unaskedAtWrite = 0;         // frames that had come unasked before the write
};

} // namespace sorvan
