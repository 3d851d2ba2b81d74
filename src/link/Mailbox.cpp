#include "link/Mailbox.h"

#include <QMetaMethod>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace sorvan {

// Shared with every Run under way and with a Deliver that is running, so that a call which deletes the
// mailbox leaves its waiting caller a lock and a condition to be woken by.
struct Mailbox::Box {
    std::mutex mutex;
    std::condition_variable delivered; // a call that someone waits for has run
    std::deque<std::function<void()>> letters;
};

Mailbox::Mailbox(QObject* owner) : QObject(owner), box_(std::make_shared<Box>()) {}

Mailbox::~Mailbox() = default;

void Mailbox::Post(std::function<void()> call) {
    {
        std::lock_guard lock(box_->mutex);
        box_->letters.push_back(std::move(call));
    }
    Wake();
}

void Mailbox::Send(const std::function<void()>& call) {
    const std::shared_ptr<Box> box = box_;
    bool done = false;
    {
        std::lock_guard lock(box->mutex);
        box->letters.push_back([&call, &done, box = box.get()] {
            call();
            std::lock_guard doneLock(box->mutex);
            done = true;
            box->delivered.notify_all();
        });
    }
    Wake();
    std::unique_lock lock(box->mutex);
    box->delivered.wait(lock, [&] { return done; });
}

void Mailbox::Wake() {
    // One wake-up per letter, each carried out as its own event: letters keep their place among the other
    // events of the mailbox's thread.
    static const QMetaMethod deliver = staticMetaObject.method(staticMetaObject.indexOfMethod("Deliver()"));
    deliver.invoke(this, Qt::QueuedConnection);
}

void Mailbox::Deliver() {
    const std::shared_ptr<Box> box = box_; // the letter may delete this mailbox
    std::function<void()> letter;
    {
        std::lock_guard lock(box->mutex);
        if (box->letters.empty())
            return;
        letter = std::move(box->letters.front());
        box->letters.pop_front();
    }
    letter();
}

} // namespace sorvan
