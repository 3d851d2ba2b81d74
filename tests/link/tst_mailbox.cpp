// The mailbox that carries every call between the program's threads: order, closing, stop and bound, and
// the one direction a blocking call may not take.
#include "Timeouts.h"
#include "link/Mailbox.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace sorvan;
using namespace std::chrono_literals;

namespace {

// An object with a mailbox on a thread of its own.
struct OtherThread {
    QThread thread;
    QObject* owner = new QObject;
    Mailbox* mailbox = new Mailbox(owner);
    OtherThread() {
        owner->moveToThread(&thread);
        thread.start();
    }
    ~OtherThread() {
        if (owner)
            mailbox->Run([this] { delete std::exchange(owner, nullptr); });
        thread.quit();
        thread.wait();
    }
    // Holds the thread in a letter until Release; returns once the letter holds it.
    void Hold() {
        mailbox->Post([this] {
            holding.release();
            gate.acquire();
        });
        holding.acquire();
    }
    void Release() { gate.release(); }
    QSemaphore holding;
    QSemaphore gate;
};

} // namespace

class TestMailbox : public QObject {
    Q_OBJECT
private slots:
    void callsKeepTheirOrderWhateverThreadTheyComeFrom();
    void aCallFromItsOwnThreadRunsAfterThoseBeforeIt();
    void resultsAndFailuresComeBack();
    void aWaitingCallFailsWhenItsMailboxGoes();
    void aCallGivenUpBeforeItBeganNeverRuns_data();
    void aCallGivenUpBeforeItBeganNeverRuns();
    void aCallThatHasBegunIsWaitedFor();
    void aBlockingCallTowardsTheUiThreadIsRefused();
};

void TestMailbox::callsKeepTheirOrderWhateverThreadTheyComeFrom() {
    OtherThread other;
    std::mutex mutex;
    std::vector<int> order;
    const auto note = [&](int n) {
        std::lock_guard lock(mutex);
        order.push_back(n);
    };
    other.Hold();
    // Posted from here, then a blocking call from a third thread once those are queued, then more posts.
    other.mailbox->Post([&] { note(1); });
    other.mailbox->Post([&] { note(2); });
    std::thread caller([&] {
        other.mailbox->Run([&] { note(3); });
    });
    QTRY_COMPARE_WITH_TIMEOUT(other.mailbox->Waiting(), std::size_t(3), test::Long);
    other.mailbox->Post([&] { note(4); });
    other.Release();
    caller.join();
    other.mailbox->Run([] {});
    QCOMPARE(order, (std::vector<int>{1, 2, 3, 4}));
}

void TestMailbox::aCallFromItsOwnThreadRunsAfterThoseBeforeIt() {
    QObject owner;
    Mailbox mailbox(&owner);
    std::vector<int> order;
    mailbox.Post([&] { order.push_back(1); });
    mailbox.Post([&] { order.push_back(2); });
    mailbox.Run([&] { order.push_back(3); });
    QCOMPARE(order, (std::vector<int>{1, 2, 3}));
    QCoreApplication::processEvents(); // their wake-ups find nothing left to run
    QCOMPARE(order, (std::vector<int>{1, 2, 3}));
}

void TestMailbox::resultsAndFailuresComeBack() {
    OtherThread other;
    QCOMPARE(other.mailbox->Run([] { return 42; }), 42);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             other.mailbox->Run([]() -> int { throw std::runtime_error("no"); }));
    const auto ran = other.mailbox->RunWithin(std::stop_token{}, 1s, [] { return QStringLiteral("yes"); });
    QCOMPARE(ran, std::optional<QString>(QStringLiteral("yes")));
}

void TestMailbox::aWaitingCallFailsWhenItsMailboxGoes() {
    OtherThread other;
    // The letter before the caller's deletes the mailbox's owner once the caller's call waits behind it.
    other.mailbox->Post([&] {
        while (other.mailbox->Waiting() == 0)
            QThread::yieldCurrentThread();
        delete std::exchange(other.owner, nullptr);
    });
    std::atomic<bool> ran = false;
    std::atomic<bool> closed = false;
    std::thread caller([&] {
        try {
            other.mailbox->Run([&] { ran = true; });
        } catch (const MailboxClosed&) {
            closed = true;
        }
    });
    caller.join(); // returns: a waiting call is never left hanging
    QVERIFY(closed);
    QVERIFY(!ran);
}

void TestMailbox::aCallGivenUpBeforeItBeganNeverRuns_data() {
    QTest::addColumn<bool>("byStop");
    QTest::newRow("stopped") << true;
    QTest::newRow("bound passed") << false;
}

void TestMailbox::aCallGivenUpBeforeItBeganNeverRuns() {
    QFETCH(bool, byStop);
    OtherThread other;
    other.Hold();
    std::stop_source stop;
    std::atomic<bool> ran = false;
    std::optional<int> result = 0;
    std::thread caller([&] {
        result = other.mailbox->RunWithin(stop.get_token(), byStop ? 1h : 50ms, [&] {
            ran = true;
            return 1;
        });
    });
    if (byStop) {
        QTRY_COMPARE_WITH_TIMEOUT(other.mailbox->Waiting(), std::size_t(1), test::Long);
        stop.request_stop();
    }
    caller.join(); // the thread it waited for is still held
    QCOMPARE(result, std::nullopt);
    other.Release();
    other.mailbox->Run([] {});
    QVERIFY(!ran);
}

void TestMailbox::aCallThatHasBegunIsWaitedFor() {
    OtherThread other;
    std::stop_source stop;
    QSemaphore begun;
    std::optional<int> result;
    std::thread caller([&] {
        result = other.mailbox->RunWithin(stop.get_token(), 10ms, [&] {
            begun.release();
            QThread::msleep(100); // beyond the bound, and stopped meanwhile
            return 7;
        });
    });
    QVERIFY(begun.tryAcquire(1, test::Long));
    stop.request_stop();
    caller.join();
    QCOMPARE(result, std::optional<int>(7));
}

void TestMailbox::aBlockingCallTowardsTheUiThreadIsRefused() {
#ifndef QT_NO_DEBUG
    QSKIP("a debug build asserts here, as it should");
#endif
    QObject onUiThread;
    Mailbox mailbox(&onUiThread);
    bool refused = false;
    bool ran = false;
    std::thread worker([&] {
        try {
            mailbox.Run([&] { ran = true; });
        } catch (const MailboxRefused&) {
            refused = true;
        }
    });
    worker.join(); // a deadlock would hang here: this thread does not serve events meanwhile
    QVERIFY(refused);
    QCoreApplication::processEvents();
    QVERIFY(!ran);
    // Posting is fine: the UI thread is told, nobody waits.
    std::thread poster([&] { mailbox.Post([&] { ran = true; }); });
    poster.join();
    QTRY_VERIFY_WITH_TIMEOUT(ran, test::Long);
}

QTEST_GUILESS_MAIN(TestMailbox)
#include "tst_mailbox.moc"
