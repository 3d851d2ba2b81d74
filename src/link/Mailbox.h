// Calls handed to the thread of a QObject, one at a time and in the order they were handed over,
// whichever thread they come from. Post returns at once; Run waits for the call's result.
//
// The calls wait in a queue of our own under a std::mutex, and the thread is woken by a queued call of a
// slot named by its string, which carries nothing. So no closure of ours passes through Qt's event queue,
// and every hand-over goes through locks that ThreadSanitizer sees (Debian's Qt is not instrumented).
//
// Waits run one way only (docs/threads.md): a blocking call towards the UI thread is refused, and a
// blocking call given a stop token and a bound gives up when either comes first, unless its call has
// begun. A blocking call still waiting when its mailbox goes throws MailboxClosed.
#pragma once

#include <QObject>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <type_traits>

namespace sorvan {

// The mailbox went, or was going, before the call could run.
class MailboxClosed : public std::runtime_error {
public:
    MailboxClosed() : std::runtime_error("the mailbox was closed before the call ran") {}
};

// A blocking call towards the UI thread from another thread: it would deadlock against a click.
class MailboxRefused : public std::logic_error {
public:
    MailboxRefused() : std::logic_error("a blocking call towards the UI thread is refused") {}
};

class Mailbox final : public QObject {
    Q_OBJECT
public:
    // A child of owner: it lives on owner's thread and moves with it.
    explicit Mailbox(QObject* owner);
    // Calls that have not begun never run; their waiting callers get MailboxClosed.
    ~Mailbox() override;

    // Hands call to the mailbox's thread and returns at once, also from that thread itself.
    void Post(std::function<void()> call);

    // Runs call on the mailbox's thread after the calls handed over before it, and hands back its
    // result or rethrows its exception. From the mailbox's own thread the calls waiting before it run
    // first, here. A call may delete the mailbox's owner (and so the mailbox).
    template <typename Call> auto Run(Call&& call);

    // As Run, but waits at most bound and gives up when token is stopped, as long as the call has not
    // begun: then nothing (or false for a call without a result) and the call never runs. A call that
    // has begun is waited for, since it runs on a thread that waits for nobody.
    template <typename Call>
    auto RunWithin(std::stop_token token, std::chrono::milliseconds bound, Call&& call);

    // Calls handed over that have not begun yet.
    std::size_t Waiting() const;

private:
    struct Box;
    struct Letter;
    enum class Waited : std::int8_t { Ran, GaveUp };
    // Queues letter and waits until it has run (Ran) or, with a stop token, until the wait is given up
    // before it began (GaveUp). Throws MailboxClosed or MailboxRefused.
    Waited Send(const std::shared_ptr<Letter>& letter, const std::stop_token* token,
                std::optional<std::chrono::milliseconds> bound);
    // Runs, on the mailbox's own thread, every letter queued so far.
    void DeliverAllWaiting();
    void Wake();
    Q_INVOKABLE void Deliver();
    static void Open(const std::shared_ptr<Box>& box, const std::shared_ptr<Letter>& letter);

    const std::shared_ptr<Box> box_;
};

struct Mailbox::Letter {
    std::function<void()> call;
    enum class State : std::int8_t { Queued, Running, Done, Dropped } state = State::Queued;
};

namespace detail {

// Runs call into result, keeping its exception for the caller's thread.
template <typename Call, typename Result> struct CallInto {
    static std::function<void()> Make(Call& call, std::optional<Result>& result, std::exception_ptr& failure) {
        return [&] {
            try {
                result.emplace(call());
            } catch (...) {
                failure = std::current_exception();
            }
        };
    }
};
template <typename Call> struct CallInto<Call, void> {
    static std::function<void()> Make(Call& call, std::optional<bool>& ran, std::exception_ptr& failure) {
        return [&] {
            try {
                call();
                ran.emplace(true);
            } catch (...) {
                failure = std::current_exception();
            }
        };
    }
};

} // namespace detail

template <typename Call> auto Mailbox::Run(Call&& call) {
    using Result = std::invoke_result_t<Call>;
    using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;
    std::optional<Stored> result;
    std::exception_ptr failure;
    auto letter = std::make_shared<Letter>();
    letter->call = detail::CallInto<Call, Result>::Make(call, result, failure);
    Send(letter, nullptr, std::nullopt);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>)
        return std::move(*result);
}

template <typename Call>
auto Mailbox::RunWithin(std::stop_token token, std::chrono::milliseconds bound, Call&& call) {
    using Result = std::invoke_result_t<Call>;
    using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;
    std::optional<Stored> result;
    std::exception_ptr failure;
    auto letter = std::make_shared<Letter>();
    letter->call = detail::CallInto<Call, Result>::Make(call, result, failure);
    const Waited waited = Send(letter, &token, bound);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (std::is_void_v<Result>)
        return waited == Waited::Ran;
    else
        return waited == Waited::Ran ? std::move(result) : std::nullopt;
}

} // namespace sorvan
