// What a link job works with: the port session, its own stop token, the gate that keeps two port tests
// apart, and the sink for its texts and findings. A job's every wait honours its stop token and has a
// bound; a job that is asked to stop, or meets the end of the program, ends where it stands (JobStopped).
#pragma once

#include "link/JobGate.h"
#include "link/JobSink.h"
#include "link/PortSession.h"

#include <chrono>
#include <functional>
#include <stop_token>

namespace sorvan {

// Thrown through a job that was asked to stop; the job ends where it stands.
struct JobStopped {};

// job, ending quietly where it stands when stopped, and with a warning on any other failure.
std::function<void(std::stop_token)> GuardedJob(std::function<void(std::stop_token)> job);

class JobContext {
public:
    // The port thread waits for no one, so a call it has not begun within this long never will be: it
    // is stuck in the system (a wedged driver), and the job gives up rather than hang with it.
    static constexpr auto PortCallBound = std::chrono::seconds(10);

    JobContext(PortSession& session, std::stop_token stop, JobGate& gate, JobSink& sink)
        : session_(session), stop_(std::move(stop)), gate_(gate), sink_(sink) {}

    // Runs call(session) on the port thread and hands back its result. A call that comes after the stop
    // (and after the exit's own link key) is refused there: JobStopped.
    template <typename Call> auto OnPort(Call call) {
        PortSession& session = session_;
        const std::stop_token stop = stop_;
        auto result = session.OwnThread().RunWithin(stop_, PortCallBound, [&] {
            if (stop.stop_requested() || session.JobsStopped())
                throw JobStopped{};
            return Wrapped(call, session);
        });
        if (!result)
            throw JobStopped{};
        if constexpr (!std::is_void_v<std::invoke_result_t<Call, PortSession&>>)
            return std::move(*result);
    }
    // Hands call(session) to the port thread without waiting, also after a stop: what a job must undo
    // (the keys it held for its test) is undone in order with its other port calls.
    void PostToPort(std::function<void(PortSession&)> call) {
        session_.OwnThread().Post([&session = session_, call = std::move(call)] { call(session); });
    }
    // Waits up to timeout for done(evidence); true when it holds.
    bool WaitFor(std::chrono::milliseconds timeout, const std::function<bool(const SessionEvidence&)>& done);
    // Waits out the timeout, woken only by a stop.
    void Sleep(std::chrono::milliseconds timeout);

    // Holds the gate for one port test; throws JobStopped when stopped while waiting for it.
    class GateHeld {
    public:
        explicit GateHeld(JobContext& context);
        ~GateHeld();
        GateHeld(const GateHeld&) = delete;
        GateHeld& operator=(const GateHeld&) = delete;

    private:
        JobGate& gate_;
    };

    JobSink& Sink() { return sink_; }
    bool StopRequested() const { return stop_.stop_requested(); }

private:
    // A result for RunWithin to hold: void calls give true.
    template <typename Call> static auto Wrapped(Call& call, PortSession& session) {
        if constexpr (std::is_void_v<std::invoke_result_t<Call, PortSession&>>) {
            call(session);
            return true;
        } else {
            return call(session);
        }
    }

    PortSession& session_;
    const std::stop_token stop_;
    JobGate& gate_;
    JobSink& sink_;
};

} // namespace sorvan
