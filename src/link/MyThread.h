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

    // Keeps a job that has not begun from ever beginning; false when it has begun already (it then runs
    // to its end). Either answer holds: the worker cannot begin its job in between.
    bool CancelIfNotBegun();

protected:
    void run() override;

private:
    enum class Phase { NotBegun, Begun, Cancelled };

    LinkController& owner_;
    std::atomic<Phase> phase_{Phase::NotBegun};
};

} // namespace sorvan
