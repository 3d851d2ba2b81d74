// A connection worker: made for one job, runs it once on a thread of its own and ends. The job is a plain
// function given a stop token of its own; a replacement or the exit asks it to stop, and it ends at its
// next wait or port call. See docs/threads.md.
#pragma once

#include "link/LinkTypes.h"

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace sorvan {

class MyThread final {
public:
    using Job = std::function<void(std::stop_token)>;

    // Starts job at once; ended runs on the worker's thread after the job, on every way out of it.
    MyThread(TWorkerMode mode, Job job, std::function<void()> ended);
    // Asks the job to stop and waits for its thread.
    ~MyThread();
    MyThread(const MyThread&) = delete;
    MyThread& operator=(const MyThread&) = delete;

    const TWorkerMode Mode;

    void RequestStop() { thread_.request_stop(); }
    std::stop_source StopSource() { return thread_.get_stop_source(); }
    void Join();

private:
    std::jthread thread_;
};

} // namespace sorvan
