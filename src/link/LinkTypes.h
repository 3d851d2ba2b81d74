// The link's shared codes and texts.
#pragma once

#include <cstdint>
#include <string_view>

namespace sorvan {

// The link's state. There is no code 4.
enum class TLinkState : std::int8_t { lsOpening = 0, lsClosed = 1, lsOpen = 2, lsError = 3, lsTested = 5 };

// The job of a connection worker. Any other code makes a job that does nothing.
enum class TWorkerMode : std::int8_t { wmTestSelected = 0, wmConnect = 1, wmReplyWatch = 2 };

// Between a port name and its device description in port list entries.
inline constexpr std::string_view PortDescSeparator = " - ";

} // namespace sorvan
