#include "link/ReplyWatchJob.h"

#include "link/PortTest.h"
#include "link/ResendDecision.h"

#include <algorithm>

namespace sorvan {

namespace {

constexpr auto ReplyWait = std::chrono::milliseconds(1000);

KeyFate FateOf(WatchOutcome outcome) {
    switch (outcome) {
    case WatchOutcome::Answered:
        return KeyFate::Answered;
    case WatchOutcome::Resend:
        return KeyFate::Resent;
    case WatchOutcome::NoProof:
    case WatchOutcome::Reconnect:
        break;
    }
    return KeyFate::Unanswered;
}

// False when the re-test found no unit.
bool WatchOne(JobContext& job, const WatchRecord& record, const QString& port) {
    // A second after the key was written.
    const auto elapsed = LinkClock::now() - record.writtenAt;
    if (elapsed < ReplyWait)
        job.Sleep(std::chrono::ceil<std::chrono::milliseconds>(ReplyWait - elapsed));
    // A key that a frame answered needs no port test: the common case, seen without a call to the port
    // thread, so that a watch a second behind a set-up takes nothing from the set-up's keys.
    if (job.WaitFor(std::chrono::milliseconds(0),
                    [&](const SessionEvidence& e) { return e.frames > record.framesAtWrite; })) {
        job.Sink().TellFate(record.command, KeyFate::Answered);
        return true;
    }
    JobContext::GateHeld held(job);
    const WatchOutcome outcome = DecideResend(RetestForKey(job, port, record));
    job.Sink().TellFate(record.command, FateOf(outcome));
    if (outcome != WatchOutcome::Reconnect)
        return true;
    job.Sink().RequestConnect();
    return false;
}

} // namespace

bool WatchInbox::Push(const WatchedKey& key) {
    std::lock_guard lock(mutex_);
    if (closed_)
        return false;
    keys_.push_back(key);
    return true;
}

std::optional<WatchedKey> WatchInbox::Take() {
    std::lock_guard lock(mutex_);
    if (keys_.empty()) {
        closed_ = true;
        return std::nullopt;
    }
    WatchedKey key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

bool WatchQueue::Offer(const WatchedKey& key, bool watchRunning) {
    if (watchRunning && running_ && running_->Push(key))
        return true;
    waiting_.push_back(key);
    return false;
}

std::shared_ptr<WatchInbox> WatchQueue::NewInbox() {
    running_ = std::make_shared<WatchInbox>();
    for (const WatchedKey& key : waiting_)
        running_->Push(key);
    waiting_.clear();
    return running_;
}

void RunReplyWatch(JobContext& job, WatchInbox& inbox) {
    while (const auto key = inbox.Take())
        if (!WatchOne(job, key->record, key->port))
            return;
}

} // namespace sorvan
