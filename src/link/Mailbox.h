// Calls handed to the thread of a QObject: Run waits for the call's result, Post returns at once. Calls
// run there one at a time, in the order they came; a call from that thread itself runs at once.
//
// The calls wait in a queue of our own under a std::mutex, and the thread is woken by a queued call of a
// slot named by its string, which carries nothing. So no closure of ours passes through Qt's event queue,
// and every hand-over goes through locks that ThreadSanitizer sees (Debian's Qt is not instrumented).
// Run blocks the caller: use it only towards a thread that waits for nobody (docs/threads.md).
#pragma once

#include <QObject>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace sorvan {

class Mailbox final : public QObject {
    Q_OBJECT
public:
    // A child of owner: it lives on owner's thread and moves with it.
    explicit Mailbox(QObject* owner);
    ~Mailbox() override;

    // Runs call on the mailbox's thread and hands back its result or rethrows its exception. A call may
    // delete the mailbox's owner (and so the mailbox).
    template <typename Call> auto Run(Call&& call);
    // Hands call to the mailbox's thread and returns at once. A call that has not run when the mailbox is
    // deleted never runs.
    void Post(std::function<void()> call);

private:
    struct Box;
    // Queues call, wakes the mailbox's thread and waits until call has run there.
    void Send(const std::function<void()>& call);
    void Wake();
    Q_INVOKABLE void Deliver();

    const std::shared_ptr<Box> box_;
};

template <typename Call> auto Mailbox::Run(Call&& call) {
    using Result = std::invoke_result_t<Call>;
    if (QThread::currentThread() == thread())
        return call();
    std::exception_ptr failure;
    if constexpr (std::is_void_v<Result>) {
        Send([&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<Result> result;
        Send([&] {
            try {
                result.emplace(call());
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*result);
    }
}

} // namespace sorvan
