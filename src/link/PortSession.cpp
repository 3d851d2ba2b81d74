#include "link/PortSession.h"

#include "link/SerialPort.h"
#include "protocol/KeyTable.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

PortSession::PortSession(bool debugMode, Publish publish, std::unique_ptr<PortDevice> port)
    : debugMode_(debugMode), publish_(std::move(publish)),
      port_(port ? std::move(port) : std::make_unique<SerialPort>()) {
    // The port lives on this thread with its session: its news arrive here, directly.
    port_->setParent(this);
    connect(port_.get(), &PortDevice::RxChar, this, &PortSession::OnRxChar, Qt::DirectConnection);
    connect(port_.get(), &PortDevice::WritesDone, this, &PortSession::OnWritesDone, Qt::DirectConnection);
    connect(port_.get(), &PortDevice::WritesFailed, this, &PortSession::OnWritesFailed, Qt::DirectConnection);
    connect(port_.get(), &PortDevice::LineLost, this, &PortSession::OnLineLost, Qt::DirectConnection);
}

PortSession::~PortSession() {
    // A child of this object, but owned by port_: take it out of the children before they are deleted.
    port_->setParent(nullptr);
}

// ---- state --------------------------------------------------------------------------------------------

void PortSession::Apply(LinkEvent event) {
    status_.state = NextLinkState(status_.state, event);
    // Published before the jobs may see it: whatever a job tells after acting on the new state reaches the
    // UI thread behind the status, so that the windows never hear "connected and tested" from a job, or
    // of its end, while they still hold the state from before.
    PublishStatus();
    evidence_.SetState(status_.state);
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

void PortSession::Fail(KeyKind kind, const std::optional<QString>& port) {
    Apply(LinkEvent::Failed);
    // A job's failed probe is judged when its job ends.
    if (kind != KeyKind::Probe)
        SetDown(true);
    if (publish_.keyFailed)
        publish_.keyFailed(kind, port);
}

// ---- opening and closing ------------------------------------------------------------------------------

PortSession::CloseResult PortSession::Close() {
    CloseResult result;
    try {
        if (port_->IsOpen()) {
            lastCommand_ = LinkKey;
            Write(LinkKey, KeyKind::Probe);
            result.linkKeyWritten = true;
            port_->Close();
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
        portName_ = port;
        port_->Open(port);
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
    if (close) {
        pending_.clear(); // the program is ending: nobody is told
        port_->Close();
        pending_.clear();
    }
    evidence_.StopJobs();
}

// ---- writing ------------------------------------------------------------------------------------------

void PortSession::Write(std::string_view command, KeyKind kind, WatchRecord record) {
    lastWrite_ = LinkClock::now();
    record.writtenAt = lastWrite_;
    record.answerFrame = ledger_.Wrote(lastWrite_);
    // Noted before the write: a port that takes the bytes at once tells so before Write returns.
    pending_.push_back({kind, std::move(record)});
    try {
        port_->Write(command);
    } catch (...) {
        pending_.pop_back();
        throw;
    }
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
    if (!port_->IsOpen()) {
        result.outcome = WriteOutcome::PortClosed;
        if (kind == KeyKind::Probe)
            Apply(LinkEvent::Failed);
        else
            Fail(kind, std::nullopt);
        return result;
    }
    WatchRecord record;
    if (kind == KeyKind::User) {
        record.command = command;
        record.imageBefore = image_;
        record.framesAtWrite = ledger_.Frames();
        record.unaskedAtWrite = ledger_.Unasked();
        record.keySeq = keySeq_ + 1;
    }
    try {
        Write(command, kind, std::move(record));
    } catch (const std::exception& failure) {
        result.failure = failure.what();
        result.outcome = WriteOutcome::Failed;
        qCWarning(lcLink).noquote() << "SendCommand:" << QString::fromLocal8Bit(failure.what());
        if (kind == KeyKind::Probe)
            Apply(LinkEvent::Failed);
        else
            Fail(kind, portName_);
        return result;
    }
    if (kind == KeyKind::User) {
        lastKeySeq_ = ++keySeq_;
        ++keysSinceFrame_;
    }
    result.outcome = WriteOutcome::Queued;
    return result;
}

bool PortSession::Resend(const WatchRecord& record) {
    if (!port_->IsOpen())
        return false;
    // Proved lost: the key owes no frame, its repeat does.
    ledger_.WriteOff();
    try {
        Write(record.command, KeyKind::Plain);
    } catch (const std::exception& failure) {
        qCWarning(lcLink).noquote() << "ReplyWatch:" << QString::fromLocal8Bit(failure.what());
        return false;
    }
    lastKeySeq_ = ++keySeq_;
    ++keysSinceFrame_;
    return true;
}

void PortSession::OnWritesDone(int count) {
    for (; count > 0 && !pending_.empty(); --count) {
        Pending done = std::move(pending_.front());
        pending_.pop_front();
        if (done.kind == KeyKind::User && publish_.keyWritten)
            publish_.keyWritten(done.record);
    }
}

void PortSession::OnWritesFailed(int count, const QString& message) {
    qCWarning(lcLink).noquote() << "SendCommand:" << message;
    for (; count > 0 && !pending_.empty(); --count) {
        const KeyKind kind = pending_.front().kind;
        pending_.pop_front();
        Fail(kind, portName_);
    }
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
        lastCommand_ = key;
        if (!port_->IsOpen()) {
            // Named by the port the test left, as the key would have been had it gone out.
            Fail(KeyKind::User, portName_);
            continue;
        }
        WriteKey(key, KeyKind::User);
    }
}

// ---- receiving ----------------------------------------------------------------------------------------

void PortSession::OnRxChar(int count) {
    const QByteArray received = port_->Read(count);
    assembler_.Append(std::string_view(received.constData(), std::size_t(received.size())));
    if (debugMode_ && publish_.received)
        publish_.received(lastWrite_, assembler_.RxBuffer());
    const auto cut = assembler_.Cut();
    if (cut.frameStartFound) {
        status_.down = false;
        Apply(LinkEvent::FrameFound);
    }
    for (const auto& frame : cut.frames) {
        DecodeStatusFrame(frame, image_);
        ledger_.FrameArrived(image_, LinkClock::now());
        keysSinceFrame_ = 0;
        if (publish_.frame)
            publish_.frame(QByteArray(frame.data(), qsizetype(frame.size())), image_);
        evidence_.SetFrames(ledger_.Frames()); // after the frame, as the state above
    }
}

void PortSession::OnLineLost(const QString& message) {
    qCWarning(lcLink).noquote() << message;
    // What had not left went with the line; the loss itself is told once.
    pending_.clear();
    status_.down = true;
    Apply(LinkEvent::Failed);
    // Named by the port whose line failed, not by whichever port the link names now.
    if (publish_.lineLost)
        publish_.lineLost(portName_);
}

} // namespace sorvan
