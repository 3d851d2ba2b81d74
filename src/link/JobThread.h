// The thread of one link job (connect, port test, reply watch): made for the job, runs it once and ends.
// The job is a plain function given a stop token of its own; a replacement or the exit asks it to stop,
// and it ends at its next wait or port call. See docs/threads.md.
#pragma once

#include <functional>
#include <stop_token>
#include <thread>

namespace sorvan {

class JobThread final {
public:
    using Job = std::function<void(std::stop_token)>;

    // Starts job at once; ended runs on the job's thread after the job, on every way out of it.
    JobThread(Job job, std::function<void()> ended);
    // Asks the job to stop and waits for its thread.
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void RequestStop() { thread_.request_stop(); }
    void Join();

private:
    std::jthread thread_;
};

} // namespace sorvan
