// The one clock of the link: a write's time, a reply watch's second, the age of an owed answer.
#pragma once

#include <chrono>

namespace sorvan {

using LinkClock = std::chrono::steady_clock;

} // namespace sorvan
