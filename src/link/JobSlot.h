// One slot of link jobs (connects and port tests, or reply watches): at most one job runs in it. Asking
// for another while one runs stops it and starts the new one when it has ended, so that the old job's
// texts still come first. UI thread only.
#pragma once

#include "link/JobThread.h"
#include "link/LinkTypes.h"

#include <memory>
#include <optional>

namespace sorvan {

class JobSlot {
public:
    // A job runs, or one was asked for.
    bool Active() const { return running_ || next_.has_value(); }
    bool Running() const { return running_; }
    // The job to start when the running one has ended.
    const std::optional<JobKind>& Next() const { return next_; }
    void SetNext(JobKind mode) { next_ = mode; }

    // Starts job on a thread of its own, after joining the one that has ended. ended runs on the job's
    // thread after the job; it hands the end to the UI thread, which then calls Ended with the generation.
    unsigned Start(JobKind mode, JobThread::Job job, std::function<void(unsigned generation)> ended);
    // Asks the running job to stop at its next wait.
    void RequestStop();
    // The end letter of a job has come: true when it is the running job's (it then counts as ended), and
    // the job's mode.
    bool Ended(unsigned generation);
    JobKind Mode() const { return mode_; }
    // Stops and joins the job, and forgets the next one.
    void Join();

private:
    std::unique_ptr<JobThread> thread_;
    bool running_ = false;
    JobKind mode_ = JobKind::Connect;
    std::optional<JobKind> next_;
    unsigned generation_ = 0;
};

} // namespace sorvan
