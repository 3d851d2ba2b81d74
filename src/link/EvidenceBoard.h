// What the jobs wait for, posted by the port session as it happens: the link's state, the frames counted,
// and whether the program is ending. Written on the port thread only; jobs read it under its mutex and
// wait on it with their stop tokens.
#pragma once

#include "link/LinkTypes.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

namespace sorvan {

struct SessionEvidence {
    LinkState state = LinkState::Opening;
    std::uint64_t frames = 0; // whole frames ever, as a key's record counts them (framesAtWrite)
    bool jobsStopped = false; // the program is ending: every job stops
};

class EvidenceBoard {
public:
    // Port thread.
    void SetState(LinkState state);
    void SetFrames(std::uint64_t frames);
    void StopJobs();

    // Any thread. Waits up to timeout for done(evidence): true when it holds, false on timeout, nothing
    // when the job was asked to stop or the jobs were stopped meanwhile.
    std::optional<bool> WaitUntil(std::stop_token token, std::chrono::milliseconds timeout,
                                  const std::function<bool(const SessionEvidence&)>& done);
    // Waits out the timeout, woken early only by a stop: a wait that no frame can end is not woken by
    // each frame, so that on a busy machine it takes no processor from the thread that answers the frame.
    // False when the job was asked to stop or the jobs were stopped.
    bool Sleep(std::stop_token token, std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::condition_variable_any stopped_; // for Sleep: told of the stop only
    SessionEvidence evidence_;
};

} // namespace sorvan
