#include "link/Mailbox.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace sorvan {

namespace {

// The thread that runs the UI: no blocking call may be made towards it from another thread.
bool IsUiThread(const QThread* thread) {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && thread == app->thread();
}

} // namespace

// Shared with every caller under way and with a Deliver that is running, so that a call which deletes the
// mailbox leaves its waiting caller a lock and a condition to be woken by.
struct Mailbox::Box {
    std::mutex mutex;
    std::condition_variable_any changed; // a letter has run, or the mailbox closed
    std::deque<std::shared_ptr<Letter>> letters;
    bool closed = false;
};

Mailbox::Mailbox(QObject* owner) : QObject(owner), box_(std::make_shared<Box>()) {}

Mailbox::~Mailbox() {
    {
        std::lock_guard lock(box_->mutex);
        box_->closed = true;
        for (const auto& letter : box_->letters)
            letter->state = Letter::State::Dropped;
        box_->letters.clear();
    }
    box_->changed.notify_all();
}

std::size_t Mailbox::Waiting() const {
    std::lock_guard lock(box_->mutex);
    return box_->letters.size();
}

void Mailbox::Post(std::function<void()> call) {
    auto letter = std::make_shared<Letter>();
    letter->call = std::move(call);
    std::lock_guard lock(box_->mutex);
    if (box_->closed)
        return;
    box_->letters.push_back(std::move(letter));
    Wake(); // under the lock: the mailbox cannot go meanwhile
}

Mailbox::Waited Mailbox::Send(const std::shared_ptr<Letter>& letter, const std::stop_token* token,
                              std::optional<std::chrono::milliseconds> bound) {
    if (QThread::currentThread() == thread()) {
        // Here the calls handed over before this one would wait for us: they run first, in order.
        DeliverAllWaiting();
        Open(box_, letter);
        return Waited::Ran;
    }
    if (IsUiThread(thread())) {
        Q_ASSERT_X(false, "Mailbox", "a blocking call towards the UI thread");
        throw MailboxRefused();
    }
    const std::shared_ptr<Box> box = box_;
    std::unique_lock lock(box->mutex);
    if (box->closed)
        throw MailboxClosed();
    box->letters.push_back(letter);
    Wake(); // under the lock: the mailbox cannot go meanwhile
    const auto finished = [&] {
        return letter->state == Letter::State::Done || letter->state == Letter::State::Dropped;
    };
    if (token) {
        const auto deadline = std::chrono::steady_clock::now() + bound.value_or(std::chrono::hours(24));
        box->changed.wait_until(lock, *token, deadline, finished);
        if (letter->state == Letter::State::Queued) {
            // Given up before it began: it never runs, so nothing refers to the caller's frame later.
            letter->state = Letter::State::Dropped;
            std::erase(box->letters, letter);
            return Waited::GaveUp;
        }
    }
    // Begun (or not bounded): it runs on a thread that waits for nobody, so this wait ends.
    box->changed.wait(lock, finished);
    if (letter->state == Letter::State::Dropped)
        throw MailboxClosed();
    return Waited::Ran;
}

void Mailbox::Open(const std::shared_ptr<Box>& box, const std::shared_ptr<Letter>& letter) {
    letter->call();
    {
        std::lock_guard lock(box->mutex);
        letter->state = Letter::State::Done;
    }
    box->changed.notify_all();
}

void Mailbox::Wake() {
    // Called under the box's lock. One wake-up per letter, each carried out as its own event: letters keep their place among the other
    // events of the mailbox's thread.
    static const QMetaMethod deliver = staticMetaObject.method(staticMetaObject.indexOfMethod("Deliver()"));
    deliver.invoke(this, Qt::QueuedConnection);
}

void Mailbox::DeliverAllWaiting() {
    const std::shared_ptr<Box> box = box_;
    for (;;) {
        std::shared_ptr<Letter> letter;
        {
            std::lock_guard lock(box->mutex);
            if (box->closed || box->letters.empty())
                return;
            letter = std::move(box->letters.front());
            box->letters.pop_front();
            letter->state = Letter::State::Running;
        }
        Open(box, letter); // may delete this mailbox: the loop reads only box
    }
}

void Mailbox::Deliver() {
    const std::shared_ptr<Box> box = box_; // the letter may delete this mailbox
    std::shared_ptr<Letter> letter;
    {
        std::lock_guard lock(box->mutex);
        if (box->letters.empty())
            return; // already run by a blocking call made on this thread
        letter = std::move(box->letters.front());
        box->letters.pop_front();
        letter->state = Letter::State::Running;
    }
    Open(box, letter);
}

} // namespace sorvan
