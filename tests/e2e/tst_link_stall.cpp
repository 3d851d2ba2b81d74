// A line that stops taking what the link writes (a USB adapter whose far end holds off, a wedged driver):
// the window answers every click at once, the keys that cannot leave take the error path and never reach
// the unit late, the link is back once the line drains again, and the program can end meanwhile.
// The stall is real: the pseudo-terminal's output is suspended (the simulated unit's HoldLine), so the
// link's writes wait in the driver, as on an adapter whose far end holds off.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "protocol/KeyTable.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <chrono>

using namespace sorvan;
using namespace sorvan::test;

namespace {

constexpr int Clicks = 20;
// Far beyond what a click takes, far below the 2.1 s a blocking write of a key may wait: catches a window
// that waits for the port, not a slow machine.
constexpr qint64 HangBoundMs = 1000;

// The longest time this thread went without running its event loop, from a timer ticking every millisecond.
class StallMeter {
public:
    StallMeter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
        });
        timer_.setTimerType(Qt::PreciseTimer);
        since_.start();
        timer_.start(1);
    }
    qint64 LongestMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

} // namespace

class TestLinkStall : public QObject {
    Q_OBJECT
private slots:
    void clicksOnAStalledLine();
    void exitDuringAStall();
};

void TestLinkStall::clicksOnAStalledLine() {
    UnitOnPty unit;
    QVERIFY(unit.IsReady());
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    QVERIFY(unit.WaitDrained(Long));
    const auto keysBefore = unit.Keys().size();
    const QString error = unit.Port() + " -> error";

    unit.HoldLine(true);
    StallMeter meter;
    qint64 longestClick = 0;
    for (int i = 0; i < Clicks; ++i) {
        QElapsedTimer click;
        click.start();
        l.link.SendCommand(KeyCommandText(StudentKey(1 + i % StudentCount)), true);
        longestClick = std::max(longestClick, click.elapsed());
        QTest::qWait(150); // the clicks span longer than a key's write may wait: some come after the first failure
    }
    // Every key that could not leave took the error path: its status text and the error dialog.
    QTRY_COMPARE_WITH_TIMEOUT(l.view.CountStatus(error), Clicks, Long);
    qInfo("longest click %lld ms, longest time without events %lld ms", longestClick, meter.LongestMs());
    QVERIFY2(longestClick < HangBoundMs, "the window waited for the port at a click");
    QVERIFY2(meter.LongestMs() < HangBoundMs, "the window stopped answering during the stall");
    QCOMPARE(l.view.errorDialogShown, Clicks);
    QCOMPARE(l.State(), LinkState::Error);
    QVERIFY(l.link.LinkDown());
    QVERIFY(!l.link.ReplyWatchActive()); // no key left, so none is watched

    // The line drains again: nothing the teacher was told had failed reaches the unit late, and the next
    // click goes out once and brings the link back.
    unit.HoldLine(false);
    QVERIFY(unit.WaitDrained(Long));
    QCOMPARE(unit.Keys().size(), keysBefore);
    l.link.SendCommand(KeyCommandText(StudentKey(5)), true);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.LinkDown(), Long);
    QCOMPARE(l.State(), LinkState::Tested);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ReplyWatchActive(), Long);
    QVERIFY(unit.WaitDrained(Long));
    const auto keys = unit.Keys();
    QCOMPARE(std::vector<int>(keys.begin() + qsizetype(keysBefore), keys.end()), std::vector<int>{StudentKey(5)});
    QCOMPARE(l.view.errorDialogShown, Clicks);
}

void TestLinkStall::exitDuringAStall() {
    UnitOnPty unit;
    QVERIFY(unit.IsReady());
    QElapsedTimer ending;
    {
        LinkUnderTest l;
        QVERIFY(l.ConnectTo(unit.Port()));
        QVERIFY(unit.WaitDrained(Long));
        unit.HoldLine(true);
        for (int i = 0; i < 3; ++i)
            l.link.SendCommand(KeyCommandText(StudentKey(1 + i)), true);
        l.link.SendLinkKey(); // as the exit does
        QTest::qWait(100);
        ending.start();
    } // stops the jobs, closes the port with its writes still waiting
    qInfo("ended in %lld ms", ending.elapsed());
    QVERIFY(ending.elapsed() < HangBoundMs);
    unit.HoldLine(false);
    QVERIFY(unit.WaitDrained(Long));
}

QTEST_GUILESS_MAIN(TestLinkStall)
#include "tst_link_stall.moc"
