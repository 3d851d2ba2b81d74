#include "link/LinkController.h"

#include "link/PortName.h"
#include "link/ResendDecision.h"
#include "link/Tick.h"
#include "protocol/KeyTable.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <algorithm>
#include <cstdint>
#include <sys/stat.h>
#include <utility>

Q_LOGGING_CATEGORY(lcLink, "sorvan.link")

namespace sorvan {

namespace {

using namespace std::chrono_literals;

constexpr auto ProbeWait = 500ms;
constexpr auto ReplyWait = 1000ms;
constexpr auto PortWatchInterval = 1000ms;

// Thrown through a job that was asked to stop; the job ends where it stands.
struct JobStopped {};

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void Warn(const char* where, const std::string& failure) {
    qCWarning(lcLink).noquote() << where << QString::fromLocal8Bit(failure.c_str());
}

} // namespace

// The records a running reply watch has yet to look at. Once the watch has found it empty it is closed:
// a later key starts a new watch.
struct LinkController::WatchInbox {
    std::mutex mutex;
    std::deque<WatchRecord> records;
    bool closed = false;

    bool Push(const WatchRecord& record) {
        std::lock_guard lock(mutex);
        if (closed)
            return false;
        records.push_back(record);
        return true;
    }
    std::optional<WatchRecord> Take() {
        std::lock_guard lock(mutex);
        if (records.empty()) {
            closed = true;
            return std::nullopt;
        }
        WatchRecord record = std::move(records.front());
        records.pop_front();
        return record;
    }
};

void LinkController::JobGate::Acquire(std::stop_token token) {
    std::unique_lock lock(mutex_);
    if (!free_.wait(lock, token, [this] { return !busy_; }))
        throw JobStopped{};
    busy_ = true;
}

void LinkController::JobGate::Release() {
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    free_.notify_all();
}

namespace {

// Holds the gate for one job's port work.
template <typename Gate> struct GateHeld {
    Gate& gate;
    GateHeld(Gate& g, std::stop_token token) : gate(g) { gate.Acquire(token); }
    ~GateHeld() { gate.Release(); }
    GateHeld(const GateHeld&) = delete;
    GateHeld& operator=(const GateHeld&) = delete;
};

} // namespace

LinkController::LinkController(LinkView& view, const PortPairSource& ports, bool debugMode, QObject* parent)
    : QObject(parent), view_(view), ports_(ports), DebugMode(debugMode) {
    portThread_.setObjectName(QStringLiteral("SerialPort"));
    qRegisterMetaType<TStateImage>("sorvan::TStateImage");
    // What the session publishes on the port thread reaches this object's thread through its mailbox,
    // in the order published; frames go out from there as FrameReceived.
    PortSession::Publish publish;
    publish.status = [this](LinkStatus status) { mailbox_.Post([this, status] { OnStatus(status); }); };
    publish.frame = [this](const QByteArray& frame, const TStateImage& image) {
        mailbox_.Post([this, frame, image] { emit FrameReceived(frame, image); });
    };
    publish.received = [this](std::uint32_t sentTick, const std::string& rxBuffer) {
        SetPanel(1, QStringLiteral("(%1ms)").arg(ElapsedTicks(TickCount(), sentTick)) + Text(rxBuffer));
    };
    publish.lineLost = [this](const QString& port) {
        mailbox_.Post([this, port] {
            // A lost line's port counts as gone, so that it is tried when it is there again, however soon.
            seenPorts_.remove(port);
            LogStatus(Report(port, LinkReport::Error));
        });
    };
    publish.deferredWritten = [this](const WatchRecord& record) {
        mailbox_.Post([this, record] { Watch(record); });
    };
    publish.deferredFailed = [this](const QString& port) {
        mailbox_.Post([this, port] { OnDeferredFailed(port); });
    };
    session_ = new PortSession(DebugMode, std::move(publish));
    session_->moveToThread(&portThread_);
    portThread_.start();
    connect(this, &LinkController::LinkDownChanged, this, &LinkController::OnLinkDownChanged);
    connect(&portWatch_, &QTimer::timeout, this, &LinkController::WatchForPorts);
}

LinkController::~LinkController() {
    FormDestroy();
    session_->OnOwnThread([this] { delete session_; });
    portThread_.quit();
    portThread_.wait();
}

// ---- texts ----------------------------------------------------------------------------------------------

std::function<QString()> LinkController::Report(const QString& port, LinkReport report) {
    // Only the state is translated; the port name and the arrow keep their form. The suffixes are the
    // table's literals, so each view ends where its text does.
    return [port, report] {
        return port + QCoreApplication::translate("LinkController", ReportSuffix(report).data());
    };
}

void LinkController::ToView(std::function<void(LinkView&)> call) {
    if (QThread::currentThread() == thread())
        call(view_);
    else
        mailbox_.Post([this, call = std::move(call)] { call(view_); });
}

void LinkController::SetPanel(int panel, const QString& text) {
    ToView([panel, text](LinkView& view) { view.SetStatusText(panel, text); });
}

void LinkController::Tx(std::string_view command) {
    if (!DebugMode)
        return;
    SetPanel(0, QStringLiteral("Tx:") + Text(command));
    SetPanel(1, QString());
}

void LinkController::LogStatus(std::function<QString()> compose) {
    ToView([compose = std::move(compose)](LinkView& view) {
        view.SetStatusLine(2, compose);
        if (view.IsPortDialogShowing())
            view.AddLogLine(compose());
    });
}

void LinkController::LogStatus(const QString& text) {
    LogStatus([text] { return text; });
}

// ---- shared values ----------------------------------------------------------------------------------------

QString LinkController::CurrentPort() const {
    std::lock_guard lock(textMutex_);
    return CurrentPort_;
}

void LinkController::SetCurrentPort(const QString& port) {
    std::lock_guard lock(textMutex_);
    CurrentPort_ = port;
    namedPort_ = port;
}

void LinkController::SetPort(const QString& port) {
    std::lock_guard lock(textMutex_);
    CurrentPort_ = port;
}

std::optional<QString> LinkController::PortTestedThisRun() const {
    std::lock_guard lock(textMutex_);
    return testedPort_;
}

QString LinkController::RememberedPort() const {
    std::lock_guard lock(textMutex_);
    return testedPort_.value_or(namedPort_);
}

std::string LinkController::LastCommand() const {
    return session_->OnOwnThread([this] { return session_->LastCommand(); });
}

std::string LinkController::RxBuffer() const {
    return session_->OnOwnThread([this] { return session_->RxBuffer(); });
}

bool LinkController::PortOpen() const {
    return session_->OnOwnThread([this] { return session_->Connected(); });
}

bool LinkController::ConnectJobActive() const {
    return ConnectThread_.running || ConnectThread_.next;
}

bool LinkController::ReplyWatchActive() const {
    return ReplyWatchThread_.running || ReplyWatchThread_.next;
}

// ---- what the session publishes (UI thread) ---------------------------------------------------------------

void LinkController::OnStatus(LinkStatus status) {
    const bool downChanged = status.down != status_.down;
    status_ = status;
    emit StatusChanged(status.state, status.down);
    if (downChanged)
        emit LinkDownChanged(status.down);
}

void LinkController::ShowErrorUnlessShowing() {
    if (destroying_ || stopping_)
        return;
    if (!view_.IsErrorDialogShowing() && !view_.IsPortDialogShowing())
        view_.ShowErrorDialogModal();
}

void LinkController::OnDeferredFailed(const QString& port) {
    LogStatus(Report(port, LinkReport::Error));
    ShowErrorUnlessShowing();
}

// ---- sending (UI thread) ----------------------------------------------------------------------------------

void LinkController::SendCommand(std::string_view command, bool watch) {
    Tx(command);
    using Kind = PortSession::KeyKind;
    const auto result =
        session_->OnOwnThread([&] { return session_->WriteKey(command, watch ? Kind::User : Kind::Plain); });
    using Outcome = PortSession::WriteOutcome;
    switch (result.outcome) {
    case Outcome::Written:
        if (watch)
            Watch(result.record);
        return;
    case Outcome::Deferred:
        return; // it goes out when the link's port test ends, or takes the error path then
    case Outcome::LineLost:
        Warn("SendCommand:", result.failure); // the loss itself has been reported once, as it happened
        break;
    case Outcome::Failed:
        Warn("SendCommand:", result.failure);
        [[fallthrough]];
    case Outcome::PortClosed:
        LogStatus(Report(CurrentPort(), LinkReport::Error));
        break;
    }
    if (watch)
        ShowErrorUnlessShowing();
}

void LinkController::SendLinkKey() {
    if (PortOpen())
        SendCommand(LinkKey, false);
}

// ---- port operations of the jobs --------------------------------------------------------------------------

template <typename Call> auto LinkController::OnPort(std::stop_token token, Call call) const {
    PortSession& session = *session_;
    // Checked on the port thread: a job's call that comes after the stop (and after the exit's own link
    // key) is refused there.
    return session.OnOwnThread([&] {
        if (token.stop_requested() || session.JobsStopped())
            throw JobStopped{};
        return call(session);
    });
}

bool LinkController::WaitFor(std::stop_token token, std::chrono::milliseconds timeout,
                             const std::function<bool(const SessionEvidence&)>& done) {
    const auto result = session_->WaitUntil(token, timeout, done);
    if (!result)
        throw JobStopped{};
    return *result;
}

void LinkController::Probe(std::stop_token token, const QString& port) {
    Tx(LinkKey);
    const auto result =
        OnPort(token, [](PortSession& s) { return s.WriteKey(LinkKey, PortSession::KeyKind::Probe); });
    using Outcome = PortSession::WriteOutcome;
    if (result.outcome == Outcome::Written || result.outcome == Outcome::LineLost)
        return;
    if (!result.failure.empty())
        Warn("SendCommand:", result.failure);
    LogStatus(Report(port, LinkReport::Error));
}

void LinkController::ClosePort(std::stop_token token, const QString& port) {
    const auto result = OnPort(token, [](PortSession& s) { return s.Close(); });
    if (result.linkKeyWritten)
        Tx(LinkKey);
    if (result.failure) {
        Warn("ClosePort:", *result.failure);
        LogStatus(Report(port, LinkReport::ClosedError));
    }
}

bool LinkController::OpenPort(std::stop_token token, const QString& port, std::vector<RefusedPort>& refused) {
    LogStatus(Report(port, LinkReport::Opening));
    const auto result = OnPort(token, [&](PortSession& s) { return s.Open(port); });
    if (result.close.linkKeyWritten)
        Tx(LinkKey);
    if (result.close.failure) {
        Warn("ClosePort:", *result.close.failure);
        LogStatus(Report(port, LinkReport::ClosedError));
    }
    if (!result.opened) {
        Warn("OpenPort:", result.failure.value_or(std::string()));
        if (result.refused)
            refused.push_back(*result.refused);
        LogStatus(Report(port, LinkReport::OpenError));
    }
    return result.opened;
}

namespace {

// From BeginTest to EndTest the user's keys wait for the test; EndTest also runs when the job stops.
class TestScope {
public:
    TestScope(PortSession& session, PortSession::TestStart start) : session_(session), start_(start) {}
    ~TestScope() {
        try {
            session_.OnOwnThread([this] { session_.EndTest(); });
        } catch (...) {
        }
    }
    TestScope(const TestScope&) = delete;
    TestScope& operator=(const TestScope&) = delete;
    const PortSession::TestStart& Start() const { return start_; }

private:
    PortSession& session_;
    PortSession::TestStart start_;
};

} // namespace

// A connect or port test holds the user's keys from the moment it is asked for, not only once its worker
// has started and its gate is free: a key clicked in between found the port closed and raised the error
// dialog, just before the link stood connected again. Ended once the job's first port test has ended
// (nested, so the keys wait throughout), or when the job ends without one.
class LinkController::PendingTest {
public:
    explicit PendingTest(PortSession& session) : session_(session) {
        session_.OnOwnThread([this] { session_.BeginTest(nullptr); });
    }
    ~PendingTest() { End(); }
    PendingTest(const PendingTest&) = delete;
    PendingTest& operator=(const PendingTest&) = delete;
    void End() {
        if (std::exchange(ended_, true))
            return;
        try {
            session_.OnOwnThread([this] { session_.EndTest(); });
        } catch (...) {
        }
    }

private:
    PortSession& session_;
    bool ended_ = false; // only the job's own thread ends it
};

// The port test. For a watch (watched and evidence given) it first asks whether a frame came after the
// watched key; if none did, it tests and gathers what the resend decision needs.
bool LinkController::TestPort(std::stop_token token, const QString& port, std::vector<RefusedPort>& refused,
                              const WatchRecord* watched, WatchEvidence* evidence) {
    const auto tested = [](const SessionEvidence& e) { return e.state == TLinkState::lsTested; };
    TestScope scope(*session_, OnPort(token, [&](PortSession& s) { return s.BeginTest(watched); }));
    if (evidence) {
        evidence->replySeen = scope.Start().answered;
        evidence->onlyKeySinceFrame = scope.Start().onlyKeySinceFrame;
        if (evidence->replySeen)
            return true;
    }
    if (OpenPort(token, port, refused)) {
        Probe(token, port);
        if (!WaitFor(token, ProbeWait, tested)) {
            Probe(token, port);
            WaitFor(token, ProbeWait, tested);
        }
    }
    const bool ok = WaitFor(token, 0ms, tested);
    if (ok) {
        std::lock_guard lock(textMutex_);
        CurrentPort_ = port;
        testedPort_ = port;
    } else {
        ClosePort(token, port);
    }
    LogStatus(Report(port, ok ? LinkReport::ConnectedAndTested : LinkReport::Failed));
    // A watch's re-test: decided, and the key resent, before the scope ends, so that keys clicked during
    // the test go out after the resend and the test's frame shows only what came before them.
    if (evidence) {
        evidence->testPassed = ok;
        if (ok && watched) {
            // The frame in the key's place may still be on its way behind late answers to earlier writes;
            // the frame that first came after the test may be one of those and proves nothing.
            evidence->answerInPlace =
                watched->answerFrame &&
                WaitFor(token, ReplyWait,
                        [n = *watched->answerFrame](const SessionEvidence& e) { return e.frames >= n; });
            if (evidence->answerInPlace) {
                const auto answer = OnPort(token, [watched](PortSession& s) { return s.AnswerTo(*watched); });
                evidence->oneFramePerCommand = answer.oneFramePerCommand;
                evidence->imageUnchanged = answer.image && *answer.image == watched->imageBefore;
            }
            if (DecideResend(*evidence) == WatchOutcome::Resend)
                OnPort(token, [&](PortSession& s) { return s.Resend(*watched); });
        }
    }
    return ok;
}

// ---- the jobs
// -----------------------------------------------------------------------------------------------

void LinkController::ConnectJob(std::stop_token token, QString port, bool search, PendingTest& pending) {
    struct EndPending {
        PendingTest& pending;
        ~EndPending() { pending.End(); } // also when the job is stopped
    } endPending{pending};
    GateHeld held(jobGate_, token);
    ToView([](LinkView& view) { view.ShowPortProblems({}, {}); });
    std::vector<RefusedPort> refused;
    const bool tested = TestPort(token, port, refused);
    pending.End();
    const bool found = tested || (search && SearchPorts(token, refused));
    if (found)
        return;
    ToView([remembered = RememberedPort(), refused](LinkView& view) {
        view.ShowPortProblems(remembered, refused);
    });
    OnPort(token, [](PortSession& s) { s.MarkDown(); });
}

bool LinkController::SearchPorts(std::stop_token token, std::vector<RefusedPort>& refused) {
    const auto entries = ListSerialPorts();
    if (!entries) {
        LogStatus([] { return QCoreApplication::translate("LinkController", "Error:No active ports!!!"); });
        SetPort(RememberedPort());
        return false;
    }
    ToView([](LinkView& view) {
        if (view.IsPortDialogShowing())
            view.ClearLog();
    });
    for (const auto& entry : *entries) {
        if (token.stop_requested())
            throw JobStopped{};
        if (entry.contains(QLatin1String("BthModem"))) {
            LogStatus(Report(entry, LinkReport::NotSupported));
            continue;
        }
        LogStatus(Report(entry, LinkReport::Testing));
        const QString port = PortNameOfEntry(entry);
        if (TestPort(token, port, refused)) {
            LogStatus(Report(port, LinkReport::Connected));
            return true;
        }
    }
    // The next connect tries the remembered port first, also one that no list names (a typed path, a
    // link under /dev/serial/by-id, a pseudo-terminal), rather than the last entry tried.
    SetPort(RememberedPort());
    return false;
}

void LinkController::ReplyWatchJob(std::stop_token token, std::shared_ptr<WatchInbox> inbox) {
    while (const auto record = inbox->Take())
        if (!WatchOne(token, *record))
            return;
}

bool LinkController::WatchOne(std::stop_token token, const WatchRecord& record) {
    // A second after the key was written.
    const auto elapsed = std::chrono::milliseconds(std::max(0, ElapsedTicks(TickCount(), record.tick)));
    if (elapsed < ReplyWait && !session_->Sleep(token, ReplyWait - elapsed))
        throw JobStopped{};
    // A key that a frame answered needs no port test: the common case, seen without a call to the port
    // thread, so that a watch a second behind a set-up takes nothing from the set-up's keys.
    if (WaitFor(token, 0ms, [&](const SessionEvidence& e) { return e.frames > record.framesAtWrite; })) {
        TellFate(record, KeyFate::Answered);
        return true;
    }
    GateHeld held(jobGate_, token);
    WatchEvidence evidence;
    std::vector<RefusedPort> refused;
    TestPort(token, CurrentPort(), refused, &record, &evidence);
    const WatchOutcome outcome = DecideResend(evidence);
    TellFate(record, outcome == WatchOutcome::Answered ? KeyFate::Answered
                     : outcome == WatchOutcome::Resend ? KeyFate::Resent
                                                       : KeyFate::Unanswered);
    if (outcome != WatchOutcome::Reconnect)
        return true;
    mailbox_.Post([this] { StartConnect(); });
    return false;
}

// Handed to the UI thread through the mailbox the frames take.
void LinkController::TellFate(const WatchRecord& record, KeyFate fate) {
    mailbox_.Post([this, command = record.command, fate] {
        if (keyFate_)
            keyFate_(command, fate);
    });
}

void LinkController::OnKeyFate(std::function<void(std::string_view command, KeyFate fate)> listener) {
    keyFate_ = std::move(listener);
}

// ---- workers (UI thread) ----------------------------------------------------------------------------------

std::optional<QStringList> LinkController::ListSerialPorts() {
    return BuildPortList(ports_.Pairs());
}

void LinkController::StartConnect() {
    StartWorker(ConnectThread_, TWorkerMode::wmConnect);
}

void LinkController::StartTestSelected() {
    StartWorker(ConnectThread_, TWorkerMode::wmTestSelected);
}

void LinkController::Watch(const WatchRecord& record) {
    if (destroying_ || stopping_)
        return;
    WorkerSlot& slot = ReplyWatchThread_;
    // A running watch takes the key on; one that has looked at its last key has closed its inbox.
    if (slot.running && !slot.next && slot.inbox && slot.inbox->Push(record))
        return;
    slot.waitingRecords.push_back(record);
    if (slot.running)
        slot.next = TWorkerMode::wmReplyWatch; // a watch that is ending is not stopped: it may be resending
    else
        Launch(slot, TWorkerMode::wmReplyWatch);
}

void LinkController::StartWorker(WorkerSlot& slot, TWorkerMode mode) {
    if (destroying_ || stopping_)
        return;
    if (slot.running) {
        // The old job stops at its next wait; the new one starts when it has ended (OnWorkerFinished), so
        // the old job's texts come first. A later request before then only changes which job that is.
        slot.worker->RequestStop();
        slot.next = mode;
        return;
    }
    Launch(slot, mode);
}

void LinkController::Launch(WorkerSlot& slot, TWorkerMode mode) {
    JoinWorker(slot); // it has ended: this returns at once
    MyThread::Job job;
    if (mode == TWorkerMode::wmReplyWatch) {
        slot.inbox = std::make_shared<WatchInbox>();
        for (const WatchRecord& record : slot.waitingRecords)
            slot.inbox->records.push_back(record);
        slot.waitingRecords.clear();
        job = [this, inbox = slot.inbox](std::stop_token token) { ReplyWatchJob(token, inbox); };
    } else {
        // The ports a connect or port test may try: one that is there later and not now has appeared since.
        seenPorts_ = PresentPorts();
        const bool search = mode == TWorkerMode::wmConnect;
        auto pending = std::make_shared<PendingTest>(*session_);
        job = [this, port = CurrentPort(), search, pending](std::stop_token token) {
            ConnectJob(token, port, search, *pending);
        };
    }
    const unsigned generation = ++slot.generation;
    auto guarded = [job = std::move(job)](std::stop_token token) {
        try {
            job(token);
        } catch (const JobStopped&) {
            // Replaced, or the program is ending: the job ends where it stands.
        } catch (const std::exception& failure) {
            Warn("Job:", failure.what());
        }
    };
    // Queued from the worker's thread after its last text, so its texts still come first.
    auto ended = [this, &slot, generation] {
        mailbox_.Post([this, &slot, generation] { OnWorkerFinished(slot, generation); });
    };
    slot.running = true;
    slot.worker = std::make_unique<MyThread>(mode, std::move(guarded), std::move(ended));
}

void LinkController::OnWorkerFinished(WorkerSlot& slot, unsigned generation) {
    if (generation != slot.generation || !slot.running)
        return;
    slot.running = false;
    const TWorkerMode mode = slot.worker->Mode;
    emit JobEnded(mode);
    if (!slot.next || destroying_ || stopping_)
        return;
    Launch(slot, *slot.next);
}

void LinkController::JoinWorker(WorkerSlot& slot) {
    slot.next.reset();
    if (!slot.worker)
        return;
    slot.worker->RequestStop();
    slot.worker->Join();
    slot.worker.reset();
    slot.running = false;
}

void LinkController::StopJobs() {
    stopping_ = true;
    portWatch_.stop();
    for (WorkerSlot* slot : {&ConnectThread_, &ReplyWatchThread_}) {
        slot->next.reset();
        if (slot->worker)
            slot->worker->RequestStop();
    }
    // On the port thread: every port call a job made before has been carried out, every later one is
    // refused.
    session_->OnOwnThread([this] { session_->StopJobs(false); });
}

void LinkController::FormDestroy() {
    if (destroying_)
        return;
    destroying_ = true;
    StopJobs();
    // The jobs need nothing from this thread and stop at their next wait or port call.
    JoinWorker(ConnectThread_);
    JoinWorker(ReplyWatchThread_);
    session_->OnOwnThread([this] { session_->StopJobs(true); });
}

void LinkController::StopAndClosePortNow(std::chrono::milliseconds timeout) {
    auto closed = std::make_shared<QSemaphore>();
    session_->PostToOwnThread([session = session_, closed] {
        session->StopJobs(true);
        closed->release();
    });
    closed->tryAcquire(1, int(timeout.count()));
}

// ---- the port watch (UI thread) ---------------------------------------------------------------------------

void LinkController::OnLinkDownChanged(bool down) {
    if (!down || destroying_ || stopping_) {
        portWatch_.stop();
        return;
    }
    portWatch_.start(PortWatchInterval);
}

namespace {

// Which device stands at a path now: the device's own node and, for a link (a pseudo-terminal's, one under
// /dev/serial/by-id), the link itself. An adapter pulled and put back gets new ones, so it is seen as having
// appeared even when no look fell in the moment it was away.
QByteArray DeviceIdentity(const QByteArray& path) {
    struct stat device {
    }, link{};
    if (::stat(path.constData(), &device) != 0)
        return {};
    if (::lstat(path.constData(), &link) != 0)
        link = device;
    QByteArray identity;
    for (const auto field : {std::uint64_t(device.st_dev), std::uint64_t(device.st_ino),
                             std::uint64_t(device.st_rdev), std::uint64_t(link.st_ino),
                             std::uint64_t(link.st_ctim.tv_sec), std::uint64_t(link.st_ctim.tv_nsec)})
        identity.append(reinterpret_cast<const char*>(&field), sizeof field);
    return identity;
}

} // namespace

QHash<QString, QByteArray> LinkController::PresentPorts() {
    QHash<QString, QByteArray> present;
    const auto add = [&present](const QString& port) {
        if (QByteArray identity = DeviceIdentity(DevicePathBytes(port)); !identity.isEmpty())
            present.insert(port, std::move(identity));
    };
    add(RememberedPort());
    if (const auto entries = ListSerialPorts())
        for (const QString& entry : *entries)
            if (!entry.contains(QLatin1String("BthModem"))) // never tried, so never a reason to connect
                add(PortNameOfEntry(entry));
    return present;
}

void LinkController::WatchForPorts() {
    if (!status_.down || destroying_ || stopping_) {
        portWatch_.stop();
        return;
    }
    if (ConnectJobActive())
        return; // looked at again once the job has ended
    const QHash<QString, QByteArray> present = PresentPorts();
    QStringList appeared;
    for (auto port = present.cbegin(); port != present.cend(); ++port)
        if (seenPorts_.value(port.key()) != port.value())
            appeared << port.key();
    seenPorts_ = present;
    if (appeared.isEmpty())
        return;
    appeared.sort();
    const QString remembered = RememberedPort();
    SetPort(appeared.contains(remembered) ? remembered : appeared.first());
    StartConnect();
}

} // namespace sorvan
