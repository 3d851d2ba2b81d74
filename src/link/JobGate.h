// One port test (or a reply watch's re-test) at a time. A job waiting for the gate still stops when told.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace sorvan {

class JobGate {
public:
    // False when token was stopped before the gate was free.
    bool Acquire(std::stop_token token);
    void Release();

private:
    std::mutex mutex_;
    std::condition_variable_any free_;
    bool busy_ = false;
};

} // namespace sorvan
