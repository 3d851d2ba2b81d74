#include "link/LinkController.h"

#include "link/PortName.h"
#include "link/SerialPort.h"
#include "link/Tick.h"
#include "protocol/KeyTable.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

Q_LOGGING_CATEGORY(lcLink, "sorvan.link")

namespace sorvan {

namespace {

using namespace std::chrono_literals;

constexpr auto ProbeWait = 500ms;
constexpr auto ReplyWait = 1000ms;
constexpr auto PortWatchInterval = 1000ms;

// Thrown through a job once the link is stopping; the job ends where it stands.
struct JobStopped {};

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The links alive in this process, for the atexit handler.
std::mutex liveLinksMutex;
std::vector<LinkController*> liveLinks;

void CloseLiveLinksAtExit() {
    std::lock_guard lock(liveLinksMutex);
    for (LinkController* link : liveLinks)
        link->ClosePortNow(1000ms);
}

void AddLiveLink(LinkController* link) {
    static const bool registered = std::atexit(CloseLiveLinksAtExit) == 0;
    (void)registered;
    std::lock_guard lock(liveLinksMutex);
    liveLinks.push_back(link);
}

void RemoveLiveLink(LinkController* link) {
    std::lock_guard lock(liveLinksMutex);
    liveLinks.erase(std::remove(liveLinks.begin(), liveLinks.end(), link), liveLinks.end());
}

} // namespace

LinkController::LinkController(LinkView& view, const PortPairSource& ports, bool debugMode, QObject* parent)
    : QObject(parent), view_(view), ports_(ports), DebugMode(debugMode) {
    portThread_.setObjectName(QStringLiteral("SerialPort"));
    ComPort_ = new SerialPort;
    ComPort_->moveToThread(&portThread_);
    // Direct: both run on the port thread, where the port raises them.
    connect(ComPort_, &SerialPort::RxChar, this, &LinkController::ComPortRxChar, Qt::DirectConnection);
    connect(ComPort_, &SerialPort::LineLost, this, &LinkController::OnLineLost, Qt::DirectConnection);
    portThread_.start();
    AddLiveLink(this);
    connect(this, &LinkController::LinkDownChanged, this, &LinkController::OnLinkDownChanged);
    connect(&portWatch_, &QTimer::timeout, this, &LinkController::WatchForPorts);
}

LinkController::~LinkController() {
    RemoveLiveLink(this);
    FormDestroy();
    QMetaObject::invokeMethod(
        ComPort_, [this] { delete ComPort_; }, Qt::BlockingQueuedConnection);
    portThread_.quit();
    portThread_.wait();
}

// ---- texts ----------------------------------------------------------------------------------------------

void LinkController::ToView(std::function<void(LinkView&)> call) {
    if (QThread::currentThread() == thread())
        call(view_);
    else
        QMetaObject::invokeMethod(
            this, [this, call = std::move(call)] { call(view_); }, Qt::QueuedConnection);
}

void LinkController::SetPanel(int panel, const QString& text) {
    ToView([panel, text](LinkView& view) { view.SetStatusText(panel, text); });
}

void LinkController::LogStatus(const QString& text) {
    ToView([text](LinkView& view) {
        view.SetStatusText(2, text);
        if (view.IsPortDialogShowing())
            view.AddLogLine(text);
    });
}

QString LinkController::PortText(const char* suffix) const {
    return CurrentPort() + QCoreApplication::translate("LinkController", suffix);
}

void LinkController::Failure(const char* where, const std::exception& failure) {
    qCWarning(lcLink).noquote() << where << QString::fromLocal8Bit(failure.what());
}

void LinkController::SetLinkState(TLinkState state) {
    if (LinkState_.exchange(state) != state)
        emit LinkStateChanged(state);
}

void LinkController::SetDown(bool down) {
    if (down_.exchange(down) != down)
        emit LinkDownChanged(down);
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
    std::lock_guard lock(textMutex_);
    return LastCommand_;
}

std::string LinkController::RxBuffer() const {
    return ComPort_->OnOwnThread([this] { return Assembler_.RxBuffer(); });
}

bool LinkController::PortOpen() const {
    return ComPort_->Connected();
}

// ---- the port thread --------------------------------------------------------------------------------------

template <typename Call> auto LinkController::OnPort(Call call) {
    const bool fromWorker = QThread::currentThread() != thread();
    return ComPort_->OnOwnThread([&] {
        if (fromWorker && stopping_)
            throw JobStopped{};
        return call();
    });
}

void LinkController::Wake() {
    { std::lock_guard lock(wakeMutex_); }
    wake_.notify_all();
}

bool LinkController::WaitFor(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
    std::unique_lock lock(wakeMutex_);
    wake_.wait_for(lock, timeout, [&] { return stopping_ || done(); });
    if (stopping_)
        throw JobStopped{};
    return done();
}

void LinkController::StopJobs() {
    // Set on the port thread, so that every port call a worker made before has been carried out and
    // every later one is refused.
    ComPort_->OnOwnThread([this] { stopping_ = true; });
    Wake();
}

void LinkController::ComPortRxChar(int count) {
    const QByteArray received = ComPort_->Read(count);
    Assembler_.Append(std::string_view(received.constData(), std::size_t(received.size())));
    if (DebugMode) {
        const auto elapsed = ElapsedTicks(TickCount(), SentTick_);
        SetPanel(1, QStringLiteral("(%1ms)").arg(elapsed) + Text(Assembler_.RxBuffer()));
    }
    const auto cut = Assembler_.Cut();
    if (cut.frameStartFound) {
        SetLinkState(TLinkState::lsTested);
        ReplySeen_ = true;
        SetDown(false);
    }
    for (const auto& frame : cut.frames) {
        DecodeStatusFrame(frame, image_);
        ++framesSinceOpen_;
        emit FrameReceived(QByteArray(frame.data(), qsizetype(frame.size())));
    }
    if (cut.frameStartFound)
        Wake();
}

void LinkController::OnLineLost(const QString& message) {
    qCWarning(lcLink).noquote() << message;
    SetLinkState(TLinkState::lsError);
    {
        std::lock_guard lock(textMutex_);
        lostPort_ = CurrentPort_;
    }
    SetDown(true);
    LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> error")));
}

// ---- sending ----------------------------------------------------------------------------------------------

void LinkController::SendCommand(std::string_view command, bool watch) {
    // Only the UI thread may start a watch or show the error dialog.
    const bool onUiThread = QThread::currentThread() == thread();
    watch = watch && onUiThread;
    // A watch whose job has begun covers this key too. Otherwise a new watch waits for an answer to this
    // key, so whatever came before it is no answer.
    MyThread* running = ReplyWatchThread_.worker.get();
    const bool startsWatch = watch && (!running || running->CancelIfNotBegun() || !running->Busy);
    if (DebugMode) {
        SetPanel(0, QStringLiteral("Tx:") + Text(command));
        SetPanel(1, QString());
    }
    {
        std::lock_guard lock(textMutex_);
        LastCommand_ = command;
        if (watch)
            LastUserCommand_ = command;
    }
    try {
        const bool written = OnPort([&] {
            if (!ComPort_->Connected())
                return false;
            if (startsWatch)
                ReplySeen_ = false;
            if (watch)
                imageBeforeCommand_ = image_;
            SentTick_ = TickCount();
            ComPort_->Write(command);
            return true;
        });
        if (written) {
            if (startsWatch)
                StartReplyWatch();
            return;
        }
        SetLinkState(TLinkState::lsError);
        LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> error")));
    } catch (const LineLostError& failure) {
        Failure("SendCommand:", failure); // the loss itself has been reported once, as it happened
        SetLinkState(TLinkState::lsError);
    } catch (const std::exception& failure) {
        Failure("SendCommand:", failure);
        SetLinkState(TLinkState::lsError);
        LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> error")));
    }
    // A worker's failed probe is judged when its job ends.
    if (onUiThread)
        SetDown(true);
    if (watch && !view_.IsErrorDialogShowing() && !view_.IsPortDialogShowing())
        view_.ShowErrorDialogModal();
}

void LinkController::SendLinkKey() {
    try {
        if (OnPort([this] { return ComPort_->Connected(); }))
            SendCommand(LinkKey, false);
    } catch (const std::exception& failure) {
        Failure("SendLinkKey:", failure);
        SetLinkState(TLinkState::lsError);
        SetDown(true);
        LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> closed error")));
    }
}

// ---- opening, closing, testing ----------------------------------------------------------------------------

void LinkController::ClosePort() {
    try {
        if (OnPort([this] { return ComPort_->Connected(); })) {
            SendCommand(LinkKey, false);
            OnPort([this] { ComPort_->Close(); });
        }
        SetLinkState(TLinkState::lsClosed);
    } catch (const std::exception& failure) {
        Failure("ClosePort:", failure);
        SetLinkState(TLinkState::lsError);
        LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> closed error")));
    }
}

bool LinkController::OpenPort() {
    LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> opening")));
    SetLinkState(TLinkState::lsOpening);
    ClosePort();
    try {
        const QString port = CurrentPort();
        OnPort([&] {
            ComPort_->SetPortName(port);
            ComPort_->Open();
            // Only what arrives from now on can answer this port's test.
            Assembler_.Clear();
            framesSinceOpen_ = 0;
            // A frame may come in at once and mark the link tested; the port thread orders the two.
            if (LinkState_ != TLinkState::lsTested)
                SetLinkState(TLinkState::lsOpen);
        });
    } catch (const std::exception& failure) {
        Failure("OpenPort:", failure);
        if (const auto* refused = dynamic_cast<const PortRefusedError*>(&failure)) {
            std::lock_guard lock(textMutex_);
            refusedPorts_.push_back(refused->Port);
        }
        SetLinkState(TLinkState::lsError);
        LogStatus(PortText(QT_TRANSLATE_NOOP("LinkController", " -> open error")));
    }
    const auto state = LinkState_.load();
    return state == TLinkState::lsOpen || state == TLinkState::lsTested;
}

bool LinkController::TestPort(const QString& port) {
    const auto tested = [this] { return LinkState_ == TLinkState::lsTested; };
    SetPort(port);
    if (OpenPort()) {
        SendCommand(LinkKey, false);
        if (!WaitFor(ProbeWait, tested)) {
            SendCommand(LinkKey, false);
            WaitFor(ProbeWait, tested);
        }
    }
    const bool ok = tested();
    if (ok) {
        std::lock_guard lock(textMutex_);
        testedPort_ = port;
    } else {
        ClosePort();
    }
    LogStatus(PortText(ok ? QT_TRANSLATE_NOOP("LinkController", " -> connected and tested")
                          : QT_TRANSLATE_NOOP("LinkController", " -> failed")));
    return ok;
}

void LinkController::TestCurrentPort() {
    TestPort(CurrentPort());
}

std::optional<QStringList> LinkController::ListSerialPorts() {
    return BuildPortList(ports_.Pairs());
}

// ---- workers ----------------------------------------------------------------------------------------------

void LinkController::StartConnect() {
    StartWorker(ConnectThread_, TWorkerMode::wmConnect);
}

void LinkController::StartTestSelected() {
    StartWorker(ConnectThread_, TWorkerMode::wmTestSelected);
}

void LinkController::StartReplyWatch() {
    StartWorker(ReplyWatchThread_, TWorkerMode::wmReplyWatch);
}

void LinkController::StartWorker(WorkerSlot& slot, TWorkerMode mode) {
    if (destroying_ || stopping_)
        return;
    if (slot.worker && !slot.worker->isFinished()) {
        // A job that has begun runs to its end; one that has not is kept from beginning. Either way the
        // new job starts when the old worker has ended (OnWorkerFinished), and a later request before
        // then only changes which job that is.
        slot.worker->CancelIfNotBegun();
        slot.next = mode;
        return;
    }
    Launch(slot, mode);
}

void LinkController::Launch(WorkerSlot& slot, TWorkerMode mode) {
    JoinWorker(slot); // it has ended: this returns at once
    // The ports a connect or port test may try: one that is there later and not now has appeared since.
    if (&slot == &ConnectThread_)
        seenPorts_ = PresentPorts();
    const unsigned generation = ++slot.generation;
    slot.worker = std::make_unique<MyThread>(*this, mode);
    // Queued: its texts were queued before it, so they still come first.
    connect(
        slot.worker.get(), &QThread::finished, this,
        [this, &slot, generation] { OnWorkerFinished(slot, generation); }, Qt::QueuedConnection);
    slot.worker->start();
}

void LinkController::OnWorkerFinished(WorkerSlot& slot, unsigned generation) {
    if (generation != slot.generation || !slot.next || destroying_ || stopping_)
        return;
    Launch(slot, *slot.next);
}

void LinkController::ClosePortNow(std::chrono::milliseconds timeout) {
    auto closed = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        ComPort_,
        [port = ComPort_, closed] {
            port->Close();
            closed->release();
        },
        Qt::QueuedConnection);
    closed->tryAcquire(1, int(timeout.count()));
}

bool LinkController::ConnectJobActive() const {
    return ConnectThread_.next || (ConnectThread_.worker && !ConnectThread_.worker->isFinished());
}

void LinkController::OnLinkDownChanged(bool down) {
    if (!down || destroying_) {
        portWatch_.stop();
        return;
    }
    // A lost line's port counts as gone, so that it is tried when it is there again, however soon.
    std::optional<QString> lost;
    {
        std::lock_guard lock(textMutex_);
        lost.swap(lostPort_);
    }
    if (lost)
        seenPorts_.remove(*lost);
    portWatch_.start(PortWatchInterval);
}

QSet<QString> LinkController::PresentPorts() {
    QSet<QString> present;
    struct stat device {};
    if (const QString remembered = RememberedPort();
        ::stat(DevicePathBytes(remembered).constData(), &device) == 0)
        present.insert(remembered);
    if (const auto entries = ListSerialPorts())
        for (const QString& entry : *entries)
            if (!entry.contains(QLatin1String("BthModem"))) // never tried, so never a reason to connect
                present.insert(PortNameOfEntry(entry));
    return present;
}

void LinkController::WatchForPorts() {
    if (!down_ || destroying_ || stopping_) {
        portWatch_.stop();
        return;
    }
    if (ConnectJobActive())
        return; // looked at again once the job has ended
    const QSet<QString> present = PresentPorts();
    QStringList appeared;
    for (const QString& port : present)
        if (!seenPorts_.contains(port))
            appeared << port;
    seenPorts_ = present;
    if (appeared.isEmpty())
        return;
    appeared.sort();
    const QString remembered = RememberedPort();
    SetPort(appeared.contains(remembered) ? remembered : appeared.first());
    StartConnect();
}

void LinkController::JoinWorker(WorkerSlot& slot) {
    slot.next.reset();
    if (!slot.worker)
        return;
    slot.worker->CancelIfNotBegun();
    slot.worker->wait();
    slot.worker.reset();
}

void LinkController::FormDestroy() {
    if (destroying_)
        return;
    destroying_ = true;
    portWatch_.stop();
    StopJobs();
    // The jobs need nothing from this thread and stop at their next wait or port call.
    JoinWorker(ConnectThread_);
    JoinWorker(ReplyWatchThread_);
    ComPort_->Close();
}

void LinkController::RunJob(TWorkerMode mode) {
    try {
        switch (mode) {
        case TWorkerMode::wmTestSelected: {
            std::lock_guard job(jobMutex_);
            BeginConnectJob();
            TestCurrentPort();
            EndConnectJob(LinkState_ == TLinkState::lsTested);
            break;
        }
        case TWorkerMode::wmConnect: {
            std::lock_guard job(jobMutex_);
            BeginConnectJob();
            EndConnectJob(ConnectOrSearch());
            break;
        }
        case TWorkerMode::wmReplyWatch:
            ReplyWatch();
            break;
        }
    } catch (const JobStopped&) {
        // The program is ending; nobody waits for this job's texts any more.
    }
}

void LinkController::BeginConnectJob() {
    {
        std::lock_guard lock(textMutex_);
        refusedPorts_.clear();
    }
    ToView([](LinkView& view) { view.ShowPortProblems({}); });
}

void LinkController::EndConnectJob(bool found) {
    if (found)
        return;
    std::vector<RefusedPort> refused;
    {
        std::lock_guard lock(textMutex_);
        refused.swap(refusedPorts_);
    }
    if (const QStringList problems = DescribeRefusals(refused); !problems.isEmpty())
        ToView([problems](LinkView& view) { view.ShowPortProblems(problems); });
    SetDown(true);
}

bool LinkController::ConnectOrSearch() {
    return TestPort(CurrentPort()) || SearchPorts();
}

bool LinkController::SearchPorts() {
    const auto entries = ListSerialPorts();
    if (!entries) {
        LogStatus(QCoreApplication::translate("LinkController", "Error:No active ports!!!"));
        SetPort(RememberedPort());
        return false;
    }
    ToView([](LinkView& view) {
        if (view.IsPortDialogShowing())
            view.ClearLog();
    });
    for (const auto& entry : *entries) {
        if (entry.contains(QLatin1String("BthModem"))) {
            LogStatus(entry + QCoreApplication::translate("LinkController", " -> not supported"));
            continue;
        }
        LogStatus(entry + QCoreApplication::translate("LinkController", " -> testing"));
        const QString port = PortNameOfEntry(entry);
        if (TestPort(port)) {
            LogStatus(port + QCoreApplication::translate("LinkController", " -> connected"));
            return true;
        }
    }
    // The next connect tries the remembered port first, also one that no list names (a typed path, a
    // link under /dev/serial/by-id, a pseudo-terminal), rather than the last entry tried.
    SetPort(RememberedPort());
    return false;
}

void LinkController::ReplyWatch() {
    WaitFor(ReplyWait, [] { return false; });
    std::lock_guard job(jobMutex_);
    if (!ReplySeen_) {
        if (TestPort(CurrentPort())) {
            // Every key of the unit toggles, so the user's key is sent again only when the unit's answer
            // to the test shows the state from before it was sent: proof that the unit never acted on
            // it. A key that was acted on but answered late is not applied twice. No whole frame, no proof.
            const bool lost = WaitFor(ProbeWait, [this] { return framesSinceOpen_ > 0; }) &&
                              OnPort([this] { return image_ == imageBeforeCommand_; });
            if (lost) {
                std::string command;
                {
                    std::lock_guard lock(textMutex_);
                    command = LastUserCommand_.empty() ? LastCommand_ : LastUserCommand_;
                }
                try {
                    OnPort([&] {
                        SentTick_ = TickCount();
                        ComPort_->Write(command);
                    });
                    ReplySeen_ = false;
                } catch (const std::exception& failure) {
                    Failure("ReplyWatch:", failure);
                    return;
                }
            }
        } else {
            QMetaObject::invokeMethod(
                this, [this] { StartConnect(); }, Qt::QueuedConnection);
        }
    }
    ReplySeen_ = false;
}

} // namespace sorvan
