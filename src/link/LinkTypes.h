// The link's shared codes and texts.
#pragma once

#include <cstdint>
#include <string_view>

namespace sorvan {

// The link's state, with the codes the debug output and the tables have always used. There is no code 4.
// Opening: an open is under way; Closed: the port is closed; Open: open, the unit has not answered yet;
// Error: the last open, close or write failed; Tested: a status frame has arrived.
enum class LinkState : std::int8_t { Opening = 0, Closed = 1, Open = 2, Error = 3, Tested = 5 };

// What a link job does: test the current port only, connect (test it, else search), watch for a reply.
enum class JobKind : std::int8_t { TestSelected = 0, Connect = 1, ReplyWatch = 2 };

// Between a port name and its device description in port list entries.
inline constexpr std::string_view PortDescSeparator = " - ";

} // namespace sorvan
