#include "link/LinkController.h"

#include "link/Tick.h"
#include "protocol/KeyTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <thread>

Q_LOGGING_CATEGORY(lcLink, "sorvan.link")

namespace sorvan {

namespace {

using namespace std::chrono_literals;

constexpr auto ProbeWait = 500ms;
constexpr auto ReplyWait = 1000ms;

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

LinkController::LinkController(LinkView& view, FrameSink frameSink, const PortPairSource& ports,
                               bool debugMode, QObject* parent)
    : QObject(parent), view_(view), frameSink_(std::move(frameSink)), ports_(ports), DebugMode(debugMode) {
    connect(&ComPort_, &SerialPort::RxChar, this, &LinkController::ComPortRxChar);
    connect(&ComPort_, &SerialPort::LineLost, this, &LinkController::OnLineLost);
}

LinkController::~LinkController() {
    FormDestroy();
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
    return CurrentPort() + QLatin1String(suffix);
}

void LinkController::Failure(const char* where, const std::exception& failure) {
    qCWarning(lcLink).noquote() << where << QString::fromLocal8Bit(failure.what());
}

// ---- shared texts -----------------------------------------------------------------------------------------

QString LinkController::CurrentPort() const {
    std::lock_guard lock(textMutex_);
    return CurrentPort_;
}

void LinkController::SetCurrentPort(const QString& port) {
    std::lock_guard lock(textMutex_);
    CurrentPort_ = port;
}

std::string LinkController::LastCommand() const {
    std::lock_guard lock(textMutex_);
    return LastCommand_;
}

// ---- sending ----------------------------------------------------------------------------------------------

void LinkController::SendCommand(std::string_view command, bool watch) {
    // Only the UI thread may start a watch or show the error dialog.
    watch = watch && QThread::currentThread() == thread();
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
        if (ComPort_.Connected()) {
            SentTick = TickCount();
            ComPort_.Write(command);
            if (watch && (!ReplyWatchThread_ || !ReplyWatchThread_->Busy))
                StartReplyWatch();
            return;
        }
        LinkState = TLinkState::lsError;
        LogStatus(PortText(" -> error"));
    } catch (const LineLostError& failure) {
        Failure("SendCommand:", failure); // the loss itself has been reported once, as it happened
        LinkState = TLinkState::lsError;
    } catch (const std::exception& failure) {
        Failure("SendCommand:", failure);
        LinkState = TLinkState::lsError;
        LogStatus(PortText(" -> error"));
    }
    if (watch && !view_.IsErrorDialogShowing() && !view_.IsPortDialogShowing())
        view_.ShowErrorDialogModal();
}

void LinkController::SendLinkKey() {
    try {
        if (ComPort_.Connected())
            SendCommand(LinkKey, false);
    } catch (const std::exception& failure) {
        Failure("SendLinkKey:", failure);
        LinkState = TLinkState::lsError;
        LogStatus(PortText(" -> closed error"));
    }
}

// ---- opening, closing, testing ----------------------------------------------------------------------------

void LinkController::ClosePort() {
    try {
        if (ComPort_.Connected()) {
            SendCommand(LinkKey, false);
            ComPort_.Close();
        }
        LinkState = TLinkState::lsClosed;
    } catch (const std::exception& failure) {
        Failure("ClosePort:", failure);
        LinkState = TLinkState::lsError;
        LogStatus(PortText(" -> closed error"));
    }
}

bool LinkController::OpenPort() {
    LogStatus(PortText(" -> opening"));
    LinkState = TLinkState::lsOpening;
    ClosePort();
    try {
        ComPort_.SetPortName(CurrentPort());
        ComPort_.Open();
        // A frame may already have come in and marked the link tested: keep that.
        auto expected = TLinkState::lsClosed;
        if (!LinkState.compare_exchange_strong(expected, TLinkState::lsOpen))
            if (expected != TLinkState::lsTested)
                LinkState = TLinkState::lsOpen;
    } catch (const std::exception& failure) {
        Failure("OpenPort:", failure);
        LinkState = TLinkState::lsError;
        LogStatus(PortText(" -> open error"));
    }
    const auto state = LinkState.load();
    return state == TLinkState::lsOpen || state == TLinkState::lsTested;
}

bool LinkController::WaitForTested(std::chrono::milliseconds timeout) {
    const auto tested = [this] { return LinkState == TLinkState::lsTested; };
    if (QThread::currentThread() == thread()) {
        // Not meant for the UI thread, which must receive the answer; serve events rather than hang.
        QDeadlineTimer deadline(timeout);
        while (!tested() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return tested();
    }
    std::unique_lock lock(testedMutex_);
    return tested_.wait_for(lock, timeout, tested);
}

bool LinkController::TestPort(const QString& port) {
    SetCurrentPort(port);
    if (OpenPort()) {
        SendCommand(LinkKey, false);
        if (!WaitForTested(ProbeWait)) {
            SendCommand(LinkKey, false);
            WaitForTested(ProbeWait);
        }
    }
    const bool tested = LinkState == TLinkState::lsTested;
    if (!tested)
        ClosePort();
    LogStatus(PortText(tested ? " -> connected and tested" : " -> failed"));
    return tested;
}

void LinkController::TestCurrentPort() {
    TestPort(CurrentPort());
}

std::optional<QStringList> LinkController::ListSerialPorts() {
    return BuildPortList(ports_.Pairs());
}

// ---- receiving --------------------------------------------------------------------------------------------

void LinkController::ComPortRxChar(int count) {
    const QByteArray received = ComPort_.Read(count);
    Assembler_.Append(std::string_view(received.constData(), std::size_t(received.size())));
    if (DebugMode) {
        const auto elapsed = ElapsedTicks(TickCount(), SentTick);
        const auto& buffer = Assembler_.RxBuffer();
        SetPanel(1, QStringLiteral("(%1ms)").arg(elapsed) + Text(buffer));
    }
    const auto cut = Assembler_.Cut();
    if (cut.frameStartFound) {
        LinkState = TLinkState::lsTested;
        ReplySeen = true;
        { std::lock_guard lock(testedMutex_); }
        tested_.notify_all();
    }
    for (const auto& frame : cut.frames)
        frameSink_(frame);
}

void LinkController::OnLineLost(const QString& message) {
    qCWarning(lcLink).noquote() << message;
    LinkState = TLinkState::lsError;
    LogStatus(PortText(" -> error"));
}

// ---- workers ----------------------------------------------------------------------------------------------

void LinkController::StartConnect() {
    StartWorker(ConnectThread_, connectReplacement_, TWorkerMode::wmConnect);
}

void LinkController::StartTestSelected() {
    StartWorker(ConnectThread_, connectReplacement_, TWorkerMode::wmTestSelected);
}

void LinkController::StartReplyWatch() {
    StartWorker(ReplyWatchThread_, watchReplacement_, TWorkerMode::wmReplyWatch);
}

void LinkController::StartWorker(WorkerSlot& slot, SlotReplacement& replacement, TWorkerMode mode) {
    if (destroying_)
        return;
    // A start that comes in while this slot's old worker is waited for (from the local event loop)
    // only changes the job of the worker that follows.
    replacement.mode = mode;
    if (replacement.replacing)
        return;
    replacement.replacing = true;
    StopWorker(slot);
    replacement.replacing = false;
    if (destroying_)
        return;
    slot = std::make_shared<MyThread>(*this, replacement.mode);
    slot->start();
}

void LinkController::WaitForWorker(const WorkerSlot& worker) {
    const WorkerSlot keep = worker; // the slot may be emptied by a nested FormDestroy
    if (!keep->isFinished()) {
        QEventLoop loop;
        connect(keep.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        if (!keep->isFinished())
            loop.exec();
    }
    keep->wait();
}

// A job that has begun runs to its end; the stop request only keeps one that has not begun from starting.
void LinkController::StopWorker(WorkerSlot& slot) {
    if (!slot)
        return;
    slot->requestInterruption();
    WaitForWorker(slot);
    slot.reset();
}

void LinkController::FormDestroy() {
    if (destroying_)
        return;
    destroying_ = true;
    StopWorker(ConnectThread_);
    StopWorker(ReplyWatchThread_);
    ComPort_.Close();
}

void LinkController::RunJob(TWorkerMode mode) {
    switch (mode) {
    case TWorkerMode::wmTestSelected: {
        std::lock_guard job(jobMutex_);
        TestCurrentPort();
        break;
    }
    case TWorkerMode::wmConnect: {
        std::lock_guard job(jobMutex_);
        ConnectOrSearch();
        break;
    }
    case TWorkerMode::wmReplyWatch:
        ReplyWatch();
        break;
    }
}

void LinkController::ConnectOrSearch() {
    if (!TestPort(CurrentPort()))
        SearchPorts();
}

void LinkController::SearchPorts() {
    const auto entries = ListSerialPorts();
    if (!entries) {
        LogStatus(QStringLiteral("Error:No active ports!!!"));
        return;
    }
    ToView([](LinkView& view) {
        if (view.IsPortDialogShowing())
            view.ClearLog();
    });
    for (const auto& entry : *entries) {
        if (entry.contains(QLatin1String("BthModem"))) {
            LogStatus(entry + QLatin1String(" -> not supported"));
            continue;
        }
        LogStatus(entry + QLatin1String(" -> testing"));
        const QString port = PortNameOfEntry(entry);
        if (TestPort(port)) {
            LogStatus(port + QLatin1String(" -> connected"));
            return;
        }
    }
}

void LinkController::ReplyWatch() {
    std::this_thread::sleep_for(ReplyWait);
    std::lock_guard job(jobMutex_);
    if (!ReplySeen) {
        if (TestPort(CurrentPort())) {
            // The key the user pressed takes effect now that the unit is back, not the test's probe.
            std::string command;
            {
                std::lock_guard lock(textMutex_);
                command = LastUserCommand_.empty() ? LastCommand_ : LastUserCommand_;
            }
            try {
                SentTick = TickCount();
                ComPort_.Write(command);
                ReplySeen = false;
            } catch (const std::exception& failure) {
                Failure("ReplyWatch:", failure);
                return;
            }
        } else {
            QMetaObject::invokeMethod(
                this, [this] { StartConnect(); }, Qt::QueuedConnection);
        }
    }
    ReplySeen = false;
}

} // namespace sorvan
