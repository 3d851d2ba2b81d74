/*
 * Finds a port that answers: RunConnect tests the ordered port and, if that fails and a search is
 * wanted, SearchPorts tries the listed ones, adding to the same refused list. The gate is held for
 * the whole job, the teacher's keys through the first test. A stop travels as JobStopped, so the
 * clean-up sits in destructors.
 */
#include "link/ConnectJob.h"

#include "link/PortTest.h"

#include <QCoreApplication>

namespace sorvan {

KeysHeldForConnect::KeysHeldForConnect(PortSession& session) : session_(session) {
    session_.OwnThread().Post([&session] { session.BeginTest(nullptr); });
}

void KeysHeldForConnect::End() {
    // End is reached from RunConnect, from LetGo and from the destructor; the exchange lets the
    // first call alone post EndTest, matching the one BeginTest.
    if (std::exchange(ended_, true))
        return;
    session_.OwnThread().Post([&session = session_] { session.EndTest(); });
}

std::optional<QString> RunConnect(JobContext& job, const ConnectOrder& order, KeysHeldForConnect& keys) {
    struct LetGo {
        KeysHeldForConnect& keys;
        ~LetGo() { keys.End(); } // also when the job is stopped
    } letGo{keys};
    // Must come after letGo: waiting for the gate can throw JobStopped, and the keys have to be
    // let go then too.
    JobContext::GateHeld held(job);
    job.Sink().ShowPortProblems({}, {});
    std::vector<RefusedPort> refused;
    std::optional<QString> found;
    const bool tested = TestPort(job, order.port, refused);
    keys.End();
    if (tested)
        found = order.port;
    else if (order.search)
        found = SearchPorts(job, order.listPorts ? order.listPorts() : std::nullopt, refused);
    if (found)
        return found;
    job.Sink().ShowPortProblems(order.rememberedPort, refused);
    job.OnPort([](PortSession& s) { s.MarkDown(); });
    return std::nullopt;
}

std::optional<QString> SearchPorts(JobContext& job, const std::optional<std::vector<PortEntry>>& entries,
                                   std::vector<RefusedPort>& refused) {
    if (!entries) {
        job.Sink().Log([] { return QCoreApplication::translate("LinkController", "Error:No active ports!!!"); });
        return std::nullopt;
    }
    job.Sink().ClearLog();
    for (const auto& entry : *entries) {
        if (job.StopRequested())
            throw JobStopped{};
        if (entry.kind == PortKind::Bluetooth) {
            job.Sink().Report(entry.text, LinkReport::NotSupported);
            continue;
        }
        job.Sink().Report(entry.text, LinkReport::Testing);
        if (TestPort(job, entry.port, refused)) {
            job.Sink().Report(entry.port, LinkReport::Connected);
            return entry.port;
        }
    }
    return std::nullopt;
}

} // namespace sorvan
