#include "link/PortTest.h"

#include "protocol/KeyTable.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

namespace {

using namespace std::chrono_literals;

constexpr auto ProbeWait = 500ms;
constexpr auto ReplyWait = 1000ms;

void Warn(const char* where, const std::string& failure) {
    qCWarning(lcLink).noquote() << where << QString::fromLocal8Bit(failure.c_str());
}

bool Tested(const SessionEvidence& evidence) {
    return evidence.state == LinkState::Tested;
}

void Probe(JobContext& job, const QString& port) {
    job.Sink().Tx(LinkKey);
    const auto result =
        job.OnPort([](PortSession& s) { return s.WriteKey(LinkKey, PortSession::KeyKind::Probe); });
    using Outcome = PortSession::WriteOutcome;
    if (result.outcome == Outcome::Queued)
        return;
    if (!result.failure.empty())
        Warn("SendCommand:", result.failure);
    job.Sink().Report(port, LinkReport::Error);
}

void ClosePort(JobContext& job, const QString& port) {
    const auto result = job.OnPort([](PortSession& s) { return s.Close(); });
    if (result.linkKeyWritten)
        job.Sink().Tx(LinkKey);
    if (result.failure) {
        Warn("ClosePort:", *result.failure);
        job.Sink().Report(port, LinkReport::ClosedError);
    }
}

bool OpenPort(JobContext& job, const QString& port, std::vector<RefusedPort>& refused) {
    job.Sink().Report(port, LinkReport::Opening);
    const auto result = job.OnPort([&](PortSession& s) { return s.Open(port); });
    if (result.close.linkKeyWritten)
        job.Sink().Tx(LinkKey);
    if (result.close.failure) {
        Warn("ClosePort:", *result.close.failure);
        job.Sink().Report(port, LinkReport::ClosedError);
    }
    if (!result.opened) {
        Warn("OpenPort:", result.failure.value_or(std::string()));
        if (result.refused)
            refused.push_back(*result.refused);
        job.Sink().Report(port, LinkReport::OpenError);
    }
    return result.opened;
}

// From BeginTest to EndTest the user's keys wait for the test; EndTest also runs when the job stops.
class TestScope {
public:
    TestScope(JobContext& job, const WatchRecord* watched)
        : job_(job), start_(job.OnPort([watched](PortSession& s) { return s.BeginTest(watched); })) {}
    // Also after a stop: the keys that waited for this test must not wait for ever.
    ~TestScope() { job_.PostToPort([](PortSession& s) { s.EndTest(); }); }
    TestScope(const TestScope&) = delete;
    TestScope& operator=(const TestScope&) = delete;
    const PortSession::TestStart& Start() const { return start_; }

private:
    JobContext& job_;
    PortSession::TestStart start_;
};

// Open, probe at most twice, and close again unless the unit answered.
bool OpenAndProbe(JobContext& job, const QString& port, std::vector<RefusedPort>& refused) {
    if (OpenPort(job, port, refused)) {
        Probe(job, port);
        if (!job.WaitFor(ProbeWait, Tested)) {
            Probe(job, port);
            job.WaitFor(ProbeWait, Tested);
        }
    }
    const bool ok = job.WaitFor(0ms, Tested);
    if (!ok)
        ClosePort(job, port);
    job.Sink().Report(port, ok ? LinkReport::ConnectedAndTested : LinkReport::Failed);
    return ok;
}

} // namespace

bool TestPort(JobContext& job, const QString& port, std::vector<RefusedPort>& refused) {
    TestScope scope(job, nullptr);
    return OpenAndProbe(job, port, refused);
}

WatchEvidence RetestForKey(JobContext& job, const QString& port, const WatchRecord& watched) {
    WatchEvidence evidence;
    TestScope scope(job, &watched);
    evidence.replySeen = scope.Start().answered;
    evidence.onlyKeySinceFrame = scope.Start().onlyKeySinceFrame;
    if (evidence.replySeen)
        return evidence;
    std::vector<RefusedPort> refused;
    evidence.testPassed = OpenAndProbe(job, port, refused);
    if (!evidence.testPassed)
        return evidence;
    // The frame in the key's place may still be on its way behind late answers to earlier writes; the
    // frame that first came after the test may be one of those and proves nothing.
    evidence.answerInPlace =
        watched.answerFrame &&
        job.WaitFor(ReplyWait, [n = *watched.answerFrame](const SessionEvidence& e) { return e.frames >= n; });
    if (evidence.answerInPlace) {
        const auto answer = job.OnPort([&watched](PortSession& s) { return s.AnswerTo(watched); });
        evidence.oneFramePerCommand = answer.oneFramePerCommand;
        evidence.imageUnchanged = answer.image && *answer.image == watched.imageBefore;
    }
    if (DecideResend(evidence) == WatchOutcome::Resend)
        job.OnPort([&watched](PortSession& s) { return s.Resend(watched); });
    return evidence;
}

} // namespace sorvan
