// Runs a call on the thread of a QObject and hands back its result or rethrows its exception: at once when
// already there, else as a blocking queued call. Safe only towards a thread that waits for nobody (the port
// thread); see docs/threads.md.
#pragma once

#include "link/ThreadAnnotations.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <exception>
#include <type_traits>

namespace sorvan {

template <typename Call> auto RunOnThreadOf(QObject& target, Call&& call) {
    using Result = std::invoke_result_t<Call>;
    if constexpr (std::is_void_v<Result>) {
        RunOnThreadOf(target, [&] {
            call();
            return true;
        });
    } else {
        if (QThread::currentThread() == target.thread())
            return call();
        Result result{};
        std::exception_ptr failure;
        // Qt's queue and its semaphore order the two threads; ThreadSanitizer cannot see into the
        // uninstrumented Qt library, so the hand-over is told to it here.
        int handOver = 0;
        TsanRelease(&handOver);
        QMetaObject::invokeMethod(
            &target,
            [&] {
                TsanAcquire(&handOver);
                try {
                    result = call();
                } catch (...) {
                    failure = std::current_exception();
                }
                TsanRelease(&handOver);
            },
            Qt::BlockingQueuedConnection);
        TsanAcquire(&handOver);
        if (failure)
            std::rethrow_exception(failure);
        return result;
    }
}

} // namespace sorvan
