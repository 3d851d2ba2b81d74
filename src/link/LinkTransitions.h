// How the link's state moves, and the status texts' suffixes: one table each, no threads.
#pragma once

#include "link/LinkTypes.h"

#include <string_view>

namespace sorvan {

// What happened to the link.
enum class LinkEvent : std::int8_t {
    OpenBegins, // an open of a port is under way
    CloseEnded, // a close ended normally (also when the port was not open)
    Opened,     // the port opened
    Failed,     // an open, close or write failed, or a key met a closed port
    FrameFound, // a status frame start arrived: the unit answers
};

// The state after event. A frame that arrives while a port is being opened (it can, on the port's own
// thread, before the open call returns) keeps the link tested.
LinkState NextLinkState(LinkState from, LinkEvent event);

// The fixed endings of the link's status texts: port name (or port list entry) + suffix.
enum class LinkReport : std::int8_t {
    Error,              // a key met a closed port, a write failed, the line was lost
    OpenError,          // the port could not be opened or set up
    ClosedError,        // closing failed, or the exit's link key could not be written
    Opening,            // a port test opens its port
    Failed,             // no status frame after the probes
    ConnectedAndTested, // the unit answered a port test
    Testing,            // a search tries a port list entry
    NotSupported,       // a search skips a Bluetooth entry
    Connected,          // a search found the unit
};

std::string_view ReportSuffix(LinkReport report);

} // namespace sorvan
