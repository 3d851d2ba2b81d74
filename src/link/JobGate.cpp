/*
 * Guards a busy flag rather than holding a lock throughout, so a waiter can be ended by its stop
 * token.
 */
#include "link/JobGate.h"

namespace sorvan {

bool JobGate::Acquire(std::stop_token token) {
    std::unique_lock lock(mutex_);
    if (!free_.wait(lock, token, [this] { return !busy_; }))
        return false;
    busy_ = true;
    return true;
}

void JobGate::Release() {
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    free_.notify_all();
}

} // namespace sorvan
