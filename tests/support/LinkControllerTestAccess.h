// What only tests ask of the link: the port session's own fields, read on the port thread, and the
// status last published. A friend of LinkController, so that its interface for the windows stays theirs.
#pragma once

#include "link/LinkController.h"

#include <string>

namespace sorvan {

struct LinkControllerTestAccess {
    static std::string LastCommand(LinkController& link) {
        PortSession& s = link.portThread_->Session();
        return s.OwnThread().Run([&s] { return s.LastCommand(); });
    }
    static std::string RxBuffer(LinkController& link) {
        PortSession& s = link.portThread_->Session();
        return s.OwnThread().Run([&s] { return s.RxBuffer(); });
    }
    static bool PortOpen(LinkController& link) {
        PortSession& s = link.portThread_->Session();
        return s.OwnThread().Run([&s] { return s.Connected(); });
    }
    // A line of the link's status (status panel 2, and the port dialog's log while it is showing).
    static void LogStatus(LinkController& link, const QString& text) {
        link.texts_.Log([text] { return text; });
    }
    static LinkState State(const LinkController& link) { return link.status_.state; }
};

} // namespace sorvan
