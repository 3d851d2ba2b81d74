/*
 * Runs one job thread at a time: a start joins the thread before it and takes a new generation,
 * and an end letter counts only while it carries that number, so one from a joined job changes
 * nothing.
 */
#include "link/JobSlot.h"

namespace sorvan {

unsigned JobSlot::Start(JobKind mode, JobThread::Job job, std::function<void(unsigned generation)> ended) {
    Join(); // it has ended: this returns at once
    const unsigned generation = ++generation_;
    mode_ = mode;
    running_ = true;
    thread_ = std::make_unique<JobThread>(std::move(job),
                                          [ended = std::move(ended), generation] { ended(generation); });
    return generation;
}

void JobSlot::RequestStop() {
    if (thread_)
        thread_->RequestStop();
}

bool JobSlot::Ended(unsigned generation) {
    if (generation != generation_ || !running_)
        return false;
    running_ = false;
    return true;
}

void JobSlot::Join() {
    // Start comes through here too, so starting a job uses up the request for it.
    next_.reset();
    if (!thread_)
        return;
    thread_->RequestStop();
    thread_->Join();
    thread_.reset();
    running_ = false;
}

} // namespace sorvan
