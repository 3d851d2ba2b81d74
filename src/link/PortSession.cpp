#include "link/PortSession.h"

#include "link/Tick.h"
#include "protocol/KeyTable.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

PortSession::PortSession(bool debugMode, Publish publish)
    : debugMode_(debugMode), publish_(std::move(publish)), port_(this) {
    // Both are raised on this thread, where the port lives with its session.
    connect(&port_, &SerialPort::RxChar, this, &PortSession::OnRxChar, Qt::DirectConnection);
    connect(&port_, &SerialPort::LineLost, this, &PortSession::OnLineLost, Qt::DirectConnection);
}

PortSession::~PortSession() = default;

// ---- state --------------------------------------------------------------------------------------------

void PortSession::Apply(LinkEvent event) {
    status_.state = NextLinkState(status_.state, event);
    {
        std::lock_guard lock(evidenceMutex_);
        evidence_.state = status_.state;
    }
    evidenceChanged_.notify_all();
    PublishStatus();
}

void PortSession::SetDown(bool down) {
    status_.down = down;
    PublishStatus();
}

void PortSession::PublishStatus() {
    if (publishedOnce_ && status_ == published_)
        return;
    publishedOnce_ = true;
    published_ = status_;
    if (publish_.status)
        publish_.status(status_);
}

void PortSession::MarkDown() {
    SetDown(true);
}

bool PortSession::Connected() {
    return port_.Connected();
}

// ---- opening and closing ------------------------------------------------------------------------------

PortSession::CloseResult PortSession::Close() {
    CloseResult result;
    try {
        if (port_.Connected()) {
            lastCommand_ = LinkKey;
            Write(LinkKey);
            result.linkKeyWritten = true;
            port_.Close();
        }
        Apply(LinkEvent::CloseEnded);
    } catch (const std::exception& failure) {
        result.failure = failure.what();
        Apply(LinkEvent::Failed);
    }
    return result;
}

PortSession::OpenResult PortSession::Open(const QString& port) {
    OpenResult result;
    Apply(LinkEvent::OpenBegins);
    // A port that is still open, normally the one in use before, hears the link key and is closed first.
    result.close = Close();
    try {
        port_.SetPortName(port);
        portName_ = port;
        port_.Open();
        // Only what arrives from now on can answer this port's test.
        assembler_.Clear();
        Apply(LinkEvent::Opened);
        result.opened = true;
    } catch (const PortRefusedError& failure) {
        result.failure = failure.what();
        result.refused = failure.Port;
        Apply(LinkEvent::Failed);
    } catch (const std::exception& failure) {
        result.failure = failure.what();
        Apply(LinkEvent::Failed);
    }
    return result;
}

void PortSession::StopJobs(bool close) {
    jobsStopped_ = true;
    deferred_.clear();
    {
        std::lock_guard lock(evidenceMutex_);
        evidence_.jobsStopped = true;
    }
    if (close)
        port_.Close();
    evidenceChanged_.notify_all();
    jobsStoppedChanged_.notify_all();
}

// ---- writing ------------------------------------------------------------------------------------------

PortSession::Written PortSession::Write(std::string_view command) {
    sentTick_ = TickCount();
    port_.Write(command);
    return {sentTick_, ledger_.Wrote(AnswerLedger::Clock::now())};
}

PortSession::WriteResult PortSession::WriteKey(std::string_view command, KeyKind kind) {
    lastCommand_ = command;
    WriteResult result;
    if (kind == KeyKind::User && testing_) {
        // The link itself is testing the port (it may be closed for a moment): the key goes out after.
        deferred_.emplace_back(command);
        result.outcome = WriteOutcome::Deferred;
        return result;
    }
    if (!port_.Connected()) {
        Apply(LinkEvent::Failed);
        // A job's failed probe is judged when its job ends.
        if (kind != KeyKind::Probe)
            SetDown(true);
        result.outcome = WriteOutcome::PortClosed;
        return result;
    }
    result.record.command = command;
    result.record.imageBefore = image_;
    result.record.framesAtWrite = ledger_.Frames();
    result.record.unaskedAtWrite = ledger_.Unasked();
    try {
        const Written written = Write(command);
        result.record.tick = written.tick;
        result.record.answerFrame = written.answerFrame;
    } catch (const LineLostError& failure) {
        // The loss itself has been reported once, as it happened.
        result.failure = failure.what();
        result.outcome = WriteOutcome::LineLost;
        Apply(LinkEvent::Failed);
        return result;
    } catch (const std::exception& failure) {
        result.failure = failure.what();
        result.outcome = WriteOutcome::Failed;
        Apply(LinkEvent::Failed);
        if (kind != KeyKind::Probe)
            SetDown(true);
        return result;
    }
    if (kind == KeyKind::User) {
        result.record.keySeq = lastKeySeq_ = ++keySeq_;
        ++keysSinceFrame_;
    }
    result.outcome = WriteOutcome::Written;
    return result;
}

bool PortSession::Resend(const WatchRecord& record) {
    if (!port_.Connected())
        return false;
    // Proved lost: the key owes no frame, its repeat does.
    ledger_.WriteOff();
    try {
        Write(record.command);
    } catch (const std::exception& failure) {
        qCWarning(lcLink).noquote() << "ReplyWatch:" << QString::fromLocal8Bit(failure.what());
        return false;
    }
    lastKeySeq_ = ++keySeq_;
    ++keysSinceFrame_;
    return true;
}

PortSession::TestStart PortSession::BeginTest(const WatchRecord* record) {
    ++testing_;
    TestStart start;
    if (record) {
        start.answered = ledger_.Frames() > record->framesAtWrite;
        start.onlyKeySinceFrame = keysSinceFrame_ == 1 && lastKeySeq_ == record->keySeq;
    }
    return start;
}

PortSession::AnswerInPlace PortSession::AnswerTo(const WatchRecord& record) const {
    AnswerInPlace answer;
    if (record.answerFrame)
        answer.image = ledger_.ImageOf(*record.answerFrame);
    answer.oneFramePerCommand = ledger_.Unasked() == record.unaskedAtWrite;
    return answer;
}

void PortSession::EndTest() {
    if (testing_ > 0 && --testing_ > 0)
        return;
    std::vector<std::string> keys;
    keys.swap(deferred_);
    for (const std::string& key : keys) {
        const WriteResult result = WriteKey(key, KeyKind::User);
        if (result.outcome == WriteOutcome::Written) {
            if (publish_.deferredWritten)
                publish_.deferredWritten(result.record);
        } else if (result.outcome != WriteOutcome::LineLost) {
            if (!result.failure.empty())
                qCWarning(lcLink).noquote()
                    << "SendCommand:" << QString::fromLocal8Bit(result.failure.c_str());
            if (publish_.deferredFailed)
                publish_.deferredFailed(portName_);
        }
    }
}

// ---- receiving ----------------------------------------------------------------------------------------

void PortSession::OnRxChar(int count) {
    const QByteArray received = port_.Read(count);
    assembler_.Append(std::string_view(received.constData(), std::size_t(received.size())));
    if (debugMode_ && publish_.received)
        publish_.received(sentTick_, assembler_.RxBuffer());
    const auto cut = assembler_.Cut();
    if (cut.frameStartFound) {
        status_.down = false;
        Apply(LinkEvent::FrameFound);
    }
    for (const auto& frame : cut.frames) {
        DecodeStatusFrame(frame, image_);
        ledger_.FrameArrived(image_, AnswerLedger::Clock::now());
        keysSinceFrame_ = 0;
        {
            std::lock_guard lock(evidenceMutex_);
            evidence_.frames = ledger_.Frames();
        }
        if (publish_.frame)
            publish_.frame(QByteArray(frame.data(), qsizetype(frame.size())), image_);
    }
    if (!cut.frames.empty())
        evidenceChanged_.notify_all();
}

void PortSession::OnLineLost(const QString& message) {
    qCWarning(lcLink).noquote() << message;
    status_.down = true;
    Apply(LinkEvent::Failed);
    // Named by the port whose line failed, not by whichever port the link names now.
    if (publish_.lineLost)
        publish_.lineLost(portName_);
}

std::optional<bool> PortSession::WaitUntil(std::stop_token token, std::chrono::milliseconds timeout,
                                           const std::function<bool(const SessionEvidence&)>& done) {
    std::unique_lock lock(evidenceMutex_);
    evidenceChanged_.wait_for(lock, token, timeout, [&] { return evidence_.jobsStopped || done(evidence_); });
    if (token.stop_requested() || evidence_.jobsStopped)
        return std::nullopt;
    return done(evidence_);
}

bool PortSession::Sleep(std::stop_token token, std::chrono::milliseconds timeout) {
    std::unique_lock lock(evidenceMutex_);
    jobsStoppedChanged_.wait_for(lock, token, timeout, [&] { return evidence_.jobsStopped; });
    return !token.stop_requested() && !evidence_.jobsStopped;
}

} // namespace sorvan
