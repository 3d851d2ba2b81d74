// A misbehaving unit and a failing line, end to end over pseudo-terminals: noise, frames in pieces,
// garbage, floods, and the line vanishing under an open port.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "UnitState.h"
#include "protocol/KeyTable.h"

#include <QElapsedTimer>
#include <QtTest>
#include <ctime>
#include <random>

using namespace sorvan;
using namespace sorvan::test;

namespace {

const std::string Zero = "L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;";

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

class TestLinkFaults : public QObject {
    Q_OBJECT
private slots:
    void misbehavingUnit_data();
    void misbehavingUnit();
    void garbageThenAFrame();
    void floodOfFramesInOrder();
    void lineVanishes();
    void recoversByItselfWhenTheLineComesBack();
    void recoversAfterEveryReplug();
};

// Every key is answered through the misbehaviour; the frames applied are exactly the unit's answers,
// in order, and nothing else.
void TestLinkFaults::misbehavingUnit_data() {
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("delay");
    QTest::newRow("noise before every frame") << 50 << 0 << 0;
    QTest::newRow("byte by byte") << 0 << 1 << 0;
    QTest::newRow("noise, pieces of 5") << 20 << 5 << 0;
    QTest::newRow("noise byte by byte, late") << 7 << 1 << 30;
}

void TestLinkFaults::misbehavingUnit() {
    QFETCH(int, noise);
    QFETCH(int, piece);
    QFETCH(int, delay);
    UnitOnPty unit({.delayMs = delay, .noiseBytes = noise, .pieceSize = piece});
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));

    sim::UnitState expected;
    std::vector<std::string> answers{expected.Frame()};
    for (int key : {1, 7, 35, 42, 46, 1, 16, 41}) {
        const auto* command = KeyCommandText(key).data();
        l.link.SendCommand(std::string_view(command, KeyCommandLength), false);
        expected.PressKey(key);
        answers.push_back(expected.Frame());
        QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), answers.size(), Long);
    }
    QCOMPARE(l.frames, answers);
    QVERIFY(l.RxBuffer().size() < FrameLength);
}

// 1 MiB of garbage (no "=" in it, so no frame start can form by chance) and then one frame: the
// garbage is dropped as it comes, only the frame is applied.
void TestLinkFaults::garbageThenAFrame() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    QCOMPARE(l.frames, std::vector<std::string>{Zero});

    QByteArray garbage(1 << 20, Qt::Uninitialized);
    std::mt19937 random(11);
    for (auto& c : garbage) {
        c = char(random() & 0xff);
        if (c == '=')
            c = 'L';
    }
    const std::string frame = "L0=12;L1=34;L2=56;L3=78;L4=9A;L5=BC;";
    unit.SendRaw(garbage + QByteArray::fromStdString(frame));
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), std::size_t(2), Long);
    QCOMPARE(l.frames.back(), frame);
    QVERIFY(l.RxBuffer().size() < FrameLength);
}

// Frames back to back as fast as the line takes them: every one applied, in order.
void TestLinkFaults::floodOfFramesInOrder() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    constexpr int Count = 5000;
    QByteArray flood;
    std::vector<std::string> sent{Zero};
    for (int i = 0; i < Count; ++i) {
        sent.push_back(sim::FrameOfLines({i & 0xff, (i >> 8) & 0xff, 0, 0, 0, 0x5a}));
        flood += QByteArray::fromStdString(sent.back());
    }
    unit.SendRaw(flood);
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), sent.size(), Long);
    QVERIFY(l.frames == sent);
    QVERIFY(l.RxBuffer().empty());
}

// The unit vanishes under an open port: the port is closed at once, the loss reported once as a link
// failure, the process goes quiet, and the unit is found again when it is back.
void TestLinkFaults::lineVanishes() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    const QString lost = unit.Port() + " -> error";

    unit.Vanish();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.CountStatus(lost), 1, Long);
    QCOMPARE(l.State(), LinkState::Error);
    QVERIFY(!l.PortOpen());

    const double before = ProcessCpuSeconds();
    QTest::qWait(2000);
    const double used = ProcessCpuSeconds() - before;
    qInfo("%.3f s of CPU in the 2 s after the loss", used);
    QVERIFY2(used < 0.5, qPrintable(QStringLiteral("%1 s of CPU in the 2 s after the loss").arg(used)));
    QCOMPARE(l.view.CountStatus(lost), 1);

    // A key now finds the port closed: reported, and the error dialog offers to reconnect.
    unit.Reopen();
    l.view.onErrorDialog = [&] { l.link.StartConnect(); };
    l.link.SendCommand("ST09D ST09U", true);
    QTRY_COMPARE_WITH_TIMEOUT(l.view.errorDialogShown, 1, Long);
    QCOMPARE(l.view.CountStatus(lost), 2);
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.endsWith(unit.Port() + " -> connected and tested"), Long);
    const auto framesBefore = l.frames.size();
    l.link.SendCommand("ST09D ST09U", false);
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), framesBefore + 1, Long);
    QCOMPARE(l.frames.back(), std::string("L0=00;L1=01;L2=00;L3=00;L4=00;L5=00;"));
}

// The adapter is pulled and comes back at the same path 2 s later: the link finds the unit again by
// itself, and while the port is away it probes nothing.
void TestLinkFaults::recoversByItselfWhenTheLineComesBack() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.Vanish();
    QTRY_VERIFY_WITH_TIMEOUT(l.link.LinkDown(), Long);
    const QStringList whileAway = l.view.statusTexts;
    QTest::qWait(2000); // the adapter is away
    QCOMPARE(l.view.statusTexts, whileAway);

    QElapsedTimer back;
    back.start();
    unit.Reopen();
    const QStringList expected = whileAway + LinkUnderTest::Tested(unit.Port());
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, expected, Long);
    qInfo("connected and tested %lld ms after the port came back", back.elapsed());
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.LinkDown(), Long);
    QCOMPARE(l.frames.size(), std::size_t(2));
}

// The adapter pulled and put back again and again, away for a moment or longer, also while the link is
// still testing the port that went: each time the link finds the unit again by itself. The teacher clicks
// while the port is back and the link is reconnecting: no click is answered with the error dialog while the
// unit is there and a reconnect is under way that has not yet found the port wanting.
void TestLinkFaults::recoversAfterEveryReplug() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    const int cycles = qEnvironmentVariableIntValue("SORVAN_REPLUG_CYCLES") > 0
                           ? qEnvironmentVariableIntValue("SORVAN_REPLUG_CYCLES")
                           : 20;
    int errorsWhileReconnecting = 0;
    // Keys that a reconnect's test held go out when it ends; if the adapter was pulled again by then, they
    // meet a closed port and the dialog says so rightly. Only a dialog while the unit is there counts.
    bool unitThere = true;
    l.view.onErrorDialog = [&] {
        if (unitThere && l.link.ConnectJobActive() && !l.view.statusTexts.last().endsWith(" -> failed")) {
            ++errorsWhileReconnecting;
            qWarning() << "the error dialog while reconnecting, after:"
                       << l.view.statusTexts.mid(l.view.statusTexts.size() - 8);
        }
    };
    std::vector<qint64> backAfter;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const qsizetype testedBefore = l.view.CountStatus(unit.Port() + " -> connected and tested");
        unitThere = false;
        unit.Vanish();
        QTRY_VERIFY_WITH_TIMEOUT(l.link.LinkDown(), Long);
        // Away for no time at all up to longer than the port watch's look.
        QTest::qWait((cycle % 5) * 300);
        QElapsedTimer back;
        back.start();
        unit.Reopen();
        unitThere = true;
        const bool reconnected = QTest::qWaitFor(
            [&] {
                if (back.elapsed() % 40 < 20) // the teacher keeps clicking
                    l.link.SendCommand(KeyCommandText(1 + cycle % 24), true);
                return l.view.CountStatus(unit.Port() + " -> connected and tested") > testedBefore &&
                       !l.link.LinkDown();
            },
            Long);
        QVERIFY2(reconnected, qPrintable(QStringLiteral("cycle %1: not back %2 ms after the port returned")
                                             .arg(cycle)
                                             .arg(back.elapsed())));
        backAfter.push_back(back.elapsed());
        l.view.errorDialogShowing = false;
    }
    std::sort(backAfter.begin(), backAfter.end());
    qInfo("%d replugs: back after median %lld ms, longest %lld ms", cycles, backAfter[backAfter.size() / 2],
          backAfter.back());
    QCOMPARE(errorsWhileReconnecting, 0);
}

QTEST_GUILESS_MAIN(TestLinkFaults)
#include "tst_link_faults.moc"
