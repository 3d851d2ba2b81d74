#include "link/MyThread.h"

#include "link/LinkController.h"

namespace sorvan {

MyThread::MyThread(LinkController& owner, TWorkerMode mode) : Mode(mode), owner_(owner) {
    setObjectName(QStringLiteral("MyThread")); // the thread's name for debuggers
}

void MyThread::run() {
    if (isInterruptionRequested())
        return;
    Busy = true;
    struct ClearBusy {
        std::atomic<bool>& busy;
        ~ClearBusy() { busy = false; }
    } clearBusy{Busy};
    owner_.RunJob(Mode);
}

} // namespace sorvan
