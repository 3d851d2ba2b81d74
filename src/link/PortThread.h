// The port thread with the port session living on it, from the link's start to its end.
#pragma once

#include "link/PortSession.h"

#include <QThread>
#include <memory>

namespace sorvan {

class PortThread {
public:
    PortThread(bool debugMode, PortSession::Publish publish, std::unique_ptr<PortDevice> port);
    // Deletes the session on its own thread, then ends the thread.
    ~PortThread();
    PortThread(const PortThread&) = delete;
    PortThread& operator=(const PortThread&) = delete;

    PortSession& Session() const { return *session_; }

private:
    QThread thread_;
    PortSession* session_; // lives on thread_
};

} // namespace sorvan
