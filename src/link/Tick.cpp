#include "link/Tick.h"

#include <ctime>

namespace sorvan {

std::uint32_t TickCount() {
    // CLOCK_BOOTTIME counts from boot like a system tick, and keeps counting through suspend.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const auto ms =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

} // namespace sorvan
