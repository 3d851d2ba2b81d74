// The link's millisecond tick: a 32-bit count of milliseconds from a monotonic clock that wraps at 2^32.
#pragma once

#include <cstdint>

namespace sorvan {

std::uint32_t TickCount();

// Milliseconds from `since` to `now`, taken modulo 2^32 and read as a signed number.
inline std::int32_t ElapsedTicks(std::uint32_t now, std::uint32_t since) {
    return static_cast<std::int32_t>(now - since);
}

} // namespace sorvan
