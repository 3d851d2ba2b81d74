#include "link/PortThread.h"

namespace sorvan {

PortThread::PortThread(bool debugMode, PortSession::Publish publish, std::unique_ptr<PortDevice> port)
    : session_(new PortSession(debugMode, std::move(publish), std::move(port))) {
    thread_.setObjectName(QStringLiteral("SerialPort"));
    session_->moveToThread(&thread_);
    thread_.start();
}

PortThread::~PortThread() {
    // The only wait for the port thread besides the exit's close: the program is ending.
    session_->OwnThread().Run([session = session_] { delete session; });
    thread_.quit();
    thread_.wait();
}

} // namespace sorvan
