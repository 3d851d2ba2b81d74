// The thread of one link job: it runs its job once, tells of the end on every way out, and a stop ends a
// job at its next wait.
#include "Timeouts.h"
#include "link/JobContext.h"
#include "link/JobThread.h"

#include <QSemaphore>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

using namespace sorvan;

class TestJobThread : public QObject {
    Q_OBJECT
private slots:
    void endsAreToldOnEveryWayOut_data();
    void endsAreToldOnEveryWayOut();
    void aStopEndsAJobAtItsWait();
};

void TestJobThread::endsAreToldOnEveryWayOut_data() {
    QTest::addColumn<int>("how"); // 0: returns, 1: is stopped, 2: fails
    QTest::newRow("returns") << 0;
    QTest::newRow("stopped") << 1;
    QTest::newRow("fails") << 2;
}

void TestJobThread::endsAreToldOnEveryWayOut() {
    QFETCH(int, how);
    QSemaphore ended;
    int runs = 0;
    {
        JobThread thread(GuardedJob([&](std::stop_token) {
                             ++runs;
                             if (how == 1)
                                 throw JobStopped{};
                             if (how == 2)
                                 throw std::runtime_error("a job's failure");
                         }),
                         [&] { ended.release(); });
        QVERIFY(ended.tryAcquire(1, test::Long));
    }
    QCOMPARE(runs, 1);
}

void TestJobThread::aStopEndsAJobAtItsWait() {
    QSemaphore started;
    bool stoppedAtItsWait = false;
    {
        JobThread thread(
            [&](std::stop_token stop) {
                std::mutex mutex;
                std::condition_variable_any never;
                std::unique_lock lock(mutex);
                started.release();
                stoppedAtItsWait = !never.wait(lock, stop, [] { return false; });
            },
            {});
        QVERIFY(started.tryAcquire(1, test::Long));
    } // asks the job to stop and joins it
    QVERIFY(stoppedAtItsWait);
}

QTEST_GUILESS_MAIN(TestJobThread)
#include "tst_jobthread.moc"
