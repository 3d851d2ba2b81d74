/*
 * Turns a stop met in WaitFor, Sleep or GateHeld into JobStopped, which unwinds the job up to the
 * wrapper made by GuardedJob.
 */
#include "link/JobContext.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

std::function<void(std::stop_token)> GuardedJob(std::function<void(std::stop_token)> job) {
    return [job = std::move(job)](std::stop_token stop) {
        try {
            job(std::move(stop));
        } catch (const JobStopped&) {
            // Replaced, or the program is ending: the job ends where it stands.
        } catch (const std::exception& failure) {
            qCWarning(lcLink).noquote() << "Job:" << QString::fromLocal8Bit(failure.what());
        }
    };
}

bool JobContext::WaitFor(std::chrono::milliseconds timeout,
                         const std::function<bool(const SessionEvidence&)>& done) {
    const auto result = session_.Evidence().WaitUntil(stop_, timeout, done);
    // No result means a stop; a plain timeout comes back as false for the job to judge.
    if (!result)
        throw JobStopped{};
    return *result;
}

void JobContext::Sleep(std::chrono::milliseconds timeout) {
    if (!session_.Evidence().Sleep(stop_, timeout))
        throw JobStopped{};
}

JobContext::GateHeld::GateHeld(JobContext& context) : gate_(context.gate_) {
    // When this throws, the destructor does not run, so a gate that was not acquired is not
    // released.
    if (!gate_.Acquire(context.stop_))
        throw JobStopped{};
}

JobContext::GateHeld::~GateHeld() {
    gate_.Release();
}

} // namespace sorvan
