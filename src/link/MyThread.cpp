#include "link/MyThread.h"

#include "link/LinkController.h"

namespace sorvan {

MyThread::MyThread(LinkController& owner, TWorkerMode mode) : Mode(mode), owner_(owner) {
    setObjectName(QStringLiteral("MyThread")); // the thread's name for debuggers
}

bool MyThread::CancelIfNotBegun() {
    auto phase = Phase::NotBegun;
    return phase_.compare_exchange_strong(phase, Phase::Cancelled) || phase == Phase::Cancelled;
}

void MyThread::run() {
    // Busy first: whoever finds the job begun then also finds it busy, until it has ended.
    Busy = true;
    auto phase = Phase::NotBegun;
    if (!phase_.compare_exchange_strong(phase, Phase::Begun)) {
        Busy = false;
        return;
    }
    struct ClearBusy {
        std::atomic<bool>& busy;
        ~ClearBusy() { busy = false; }
    } clearBusy{Busy};
    owner_.RunJob(Mode);
}

} // namespace sorvan
