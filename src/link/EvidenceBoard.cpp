/*
 * Each setter changes the evidence under the mutex and then wakes the waiters on changed_;
 * StopJobs also wakes stopped_, where Sleep waits undisturbed by frames.
 */
#include "link/EvidenceBoard.h"

namespace sorvan {

void EvidenceBoard::SetState(LinkState state) {
    {
        std::lock_guard lock(mutex_);
        evidence_.state = state;
    }
    changed_.notify_all();
}

void EvidenceBoard::SetFrames(std::uint64_t frames) {
    {
        std::lock_guard lock(mutex_);
        evidence_.frames = frames;
    }
    changed_.notify_all();
}

void EvidenceBoard::StopJobs() {
    {
        std::lock_guard lock(mutex_);
        evidence_.jobsStopped = true;
    }
    changed_.notify_all();
    stopped_.notify_all();
}

std::optional<bool> EvidenceBoard::WaitUntil(std::stop_token token, std::chrono::milliseconds timeout,
                                             const std::function<bool(const SessionEvidence&)>& done) {
    std::unique_lock lock(mutex_);
    // done runs with the mutex held, so it must not call back into this board.
    changed_.wait_for(lock, token, timeout, [&] { return evidence_.jobsStopped || done(evidence_); });
    // Asked before done, so a stop wins even when the awaited evidence has arrived as well.
    if (token.stop_requested() || evidence_.jobsStopped)
        return std::nullopt;
    return done(evidence_);
}

bool EvidenceBoard::Sleep(std::stop_token token, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    stopped_.wait_for(lock, token, timeout, [&] { return evidence_.jobsStopped; });
    return !token.stop_requested() && !evidence_.jobsStopped;
}

} // namespace sorvan
