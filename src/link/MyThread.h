// A connection worker: made for one job, runs it once on its own thread and ends.
#pragma once

#include "link/LinkTypes.h"

#include <QThread>
#include <atomic>

namespace sorvan {

class LinkController;

class MyThread final : public QThread {
    Q_OBJECT
public:
    MyThread(LinkController& owner, TWorkerMode mode);

    const TWorkerMode Mode;
    // True from the start of the job to its end. A worker whose job has not begun is not busy.
    std::atomic<bool> Busy{false};

protected:
    // A stop request (requestInterruption) only keeps a job that has not begun from beginning.
    void run() override;

private:
    LinkController& owner_;
};

} // namespace sorvan
