// Connecting to the simulated unit over pseudo-terminals: port tests, the search, switching ports, the
// reply watch, and starting a connect while one runs.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "protocol/KeyTable.h"

#include <QSerialPort>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

int Count(const std::vector<int>& keys, int key) {
    return int(std::count(keys.begin(), keys.end(), key));
}

PortPair Entry(const QString& port, const char* device, PortKind kind = PortKind::Serial) {
    return {device, port.toStdString(), kind};
}

} // namespace

class TestLinkConnect : public QObject {
    Q_OBJECT
private slots:
    void answersFirstProbe();
    void answersSecondProbeOnly();
    void silentUnitThenBack();
    void portCannotBeOpened();
    void answerLeftOnTheLineIsNoAnswer();
    void portHeldByAnotherProgram();
    void searchFindsTheUnitOnALaterEntry();
    void startConnectDuringASearchReplacesIt();
    void aPortChosenAsASearchEndsIsTheOneTested_data();
    void aPortChosenAsASearchEndsIsTheOneTested();
    void switchingPortsSendsTheLinkKeyToTheOldOne();
    void aJobEndsBehindTheStateItFound();
    void keyAnsweredWithinASecond();
    void frameBeforeTheKeyIsNoAnswer();
    void firstUnansweredKeyIsRetestedAndResent();
    void lateAnswerIsNotAppliedTwice();
    void keyUnansweredAndRetestFailsStartsAConnect();
    void failedSearchReturnsToTheRememberedPort();
    void newPortIsTriedWhenItAppears();
};

void TestLinkConnect::answersFirstProbe() {
    UnitOnPty unit;
    QVERIFY(unit.IsReady());
    LinkUnderTest l(true);
    l.link.SetCurrentPort(unit.Port());
    l.link.StartConnect();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(unit.Port()), Long);
    QCOMPARE(l.State(), LinkState::Tested);
    QCOMPARE(unit.Keys(), std::vector<int>{LinkKeyNumber}); // one probe was enough
    QCOMPARE(l.frames.size(), std::size_t(1));
    QCOMPARE(l.view.panels[0], QStringLiteral("Tx:ST08D ST08U"));
    QVERIFY2(l.view.panels[1].startsWith('(') && l.view.panels[1].endsWith("L5=00;"),
             qPrintable(l.view.panels[1]));

    // A key goes out, its frame comes back and is applied.
    l.link.SendCommand("ST01D ST01U", true);
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), std::size_t(2), Long);
    QCOMPARE(l.frames.back(), std::string("L0=01;L1=00;L2=00;L3=00;L4=00;L5=00;"));
    QCOMPARE(l.view.panels[0], QStringLiteral("Tx:ST01D ST01U"));
}

void TestLinkConnect::answersSecondProbeOnly() {
    UnitOnPty unit({.everySecondProbe = true});
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(unit.Port()), Long);
    QCOMPARE(unit.Keys(), (std::vector<int>{LinkKeyNumber, LinkKeyNumber}));
    QCOMPARE(l.State(), LinkState::Tested);
}

void TestLinkConnect::silentUnitThenBack() {
    UnitOnPty unit({.silent = true});
    LinkUnderTest l;
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Failed(unit.Port()), Long);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ConnectJobActive(), Long);
    QCOMPARE(l.State(), LinkState::Closed);
    QVERIFY(!l.PortOpen());
    QCOMPARE(Count(unit.Keys(), LinkKeyNumber), 3); // two probes, and the link key before the close

    unit.SetMisbehaviour({});
    l.view.statusTexts.clear();
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(unit.Port()), Long);
}

void TestLinkConnect::portCannotBeOpened() {
    QTemporaryDir dir;
    const QString port = dir.filePath("gone");
    LinkUnderTest l;
    l.link.SetCurrentPort(port);
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(
        l.view.statusTexts, (QStringList{port + " -> opening", port + " -> open error", port + " -> failed"}),
        Long);
    QCOMPARE(l.State(), LinkState::Closed);
}

// A frame that waited on the line from before the port was opened (the answer to the link key of the last
// exit, say) does not pass for an answer from a unit that is now silent.
void TestLinkConnect::answerLeftOnTheLineIsNoAnswer() {
    UnitOnPty unit({.silent = true});
    unit.SendRaw("L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;");
    LinkUnderTest l;
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Failed(unit.Port()), Long);
    QVERIFY(l.frames.empty());
}

// Another program holds the port (its lock stops us even as root): an open error, not a hang, and the
// log names the lock file, which a console that crashed under another account could have left.
void TestLinkConnect::portHeldByAnotherProgram() {
    UnitOnPty unit;
    QSerialPort other;
    other.setPortName(unit.Port());
    QVERIFY(other.open(QIODevice::ReadWrite));
    LinkUnderTest l;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("locked by .*/LCK\\.\\..*unit$"));
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    const QString port = unit.Port();
    QTRY_COMPARE_WITH_TIMEOUT(
        l.view.statusTexts, (QStringList{port + " -> opening", port + " -> open error", port + " -> failed"}),
        Long);
    QTRY_COMPARE_WITH_TIMEOUT(l.view.problems.size(), 1, Long);
    QVERIFY2(l.view.problems[0].startsWith(port + " is in use by another program or was left locked (/") &&
                 l.view.problems[0].contains("LCK.."),
             qPrintable(l.view.problems[0]));
    other.close();
    l.view.statusTexts.clear();
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(port), Long);
}

// The current port is silent, the unit is on a later entry, a Bluetooth entry is skipped, and the
// search stops at the unit: the entry after it is never opened. The unit's port name holds the entries'
// separator, so only the entry's own port (not a cut of its text) finds it.
void TestLinkConnect::searchFindsTheUnitOnALaterEntry() {
    QTemporaryDir dir; // one folder, so the entries sort by these names
    UnitOnPty silent({.silent = true}, "a-silent", dir.path());
    UnitOnPty found({}, "c - unit", dir.path());
    UnitOnPty after({}, "d-unit", dir.path());
    const QString bt = dir.filePath("b-rfcomm0");
    LinkUnderTest l(false, std::vector<PortPair>{Entry(after.Port(), "\\Device\\Serial3"),
                                                 Entry(found.Port(), "\\Device\\Serial2"),
                                                 Entry(bt, "\\Device\\Bluetooth", PortKind::Bluetooth),
                                                 Entry(silent.Port(), "\\Device\\Serial0")});
    l.link.SetCurrentPort(silent.Port());
    l.link.StartConnect();
    const QString s = silent.Port(), f = found.Port();
    const QStringList expected =
        QStringList{} << LinkUnderTest::Failed(s) << s + " - Serial0 -> testing" << LinkUnderTest::Failed(s)
                      << bt + " - Bluetooth -> not supported" << f + " - Serial2 -> testing"
                      << LinkUnderTest::Tested(f) << f + " -> connected";
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, expected, Long);
    QCOMPARE(l.link.CurrentPort(), f);
    QCOMPARE(after.CommandsReceived(), 0);
    QCOMPARE(Count(silent.Keys(), LinkKeyNumber), 6); // twice two probes and the link key before closing
}

// A second StartConnect while a search runs returns at once; the running job stops at its next wait, its
// texts come first, and the new connect job starts when it has ended.
void TestLinkConnect::startConnectDuringASearchReplacesIt() {
    UnitOnPty silent({.silent = true}, "a-silent");
    UnitOnPty found({}, "b-unit");
    LinkUnderTest l(false, std::vector<PortPair>{Entry(found.Port(), "\\Device\\Serial1")});
    l.link.SetCurrentPort(silent.Port());
    l.link.StartConnect();
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.contains(silent.Port() + " -> opening"), Long);
    l.link.StartConnect();
    QVERIFY(l.link.ConnectJobActive()); // nothing waited for the running job
    const QString s = silent.Port(), f = found.Port();
    const QStringList expected = QStringList{s + " -> opening"} << LinkUnderTest::Failed(s)
                                                                << f + " - Serial1 -> testing"
                                                                << LinkUnderTest::Tested(f) << f + " -> connected";
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, expected, Long);
}

// The teacher chooses a port (and tests it, or connects) while a search that will find nothing ends: the
// search's end, before or after the choice reaches the link, never puts the link back on another port.
void TestLinkConnect::aPortChosenAsASearchEndsIsTheOneTested_data() {
    QTest::addColumn<QString>("when");     // the search's status text at which the teacher acts, or "ended"
    QTest::addColumn<bool>("openSelected"); // the port dialog's "Open Selected", else the choice and Connect
    for (const bool openSelected : {true, false}) {
        const char* how = openSelected ? "open selected" : "choose, then connect";
        QTest::addRow("%s while it tests", how) << "a -> failed" << openSelected;
        QTest::addRow("%s as its last port fails", how) << "b -> failed" << openSelected;
        QTest::addRow("%s after it ended", how) << "ended" << openSelected;
    }
}

void TestLinkConnect::aPortChosenAsASearchEndsIsTheOneTested() {
    QFETCH(QString, when);
    QFETCH(bool, openSelected);
    UnitOnPty a({.silent = true}, "a");
    UnitOnPty b({.silent = true}, "b");
    UnitOnPty chosen({}, "chosen");
    UnitOnPty earlier({}, "earlier");
    LinkUnderTest l(false, std::vector<PortPair>{Entry(a.Port(), "\\Device\\Serial0"),
                                                 Entry(b.Port(), "\\Device\\Serial1")});
    // A port tested earlier in this run is where a search that finds nothing returns to.
    QVERIFY(l.ConnectTo(earlier.Port()));
    earlier.SetMisbehaviour({.silent = true});
    bool acted = false;
    const auto choose = [&] {
        if (std::exchange(acted, true))
            return;
        l.link.SetCurrentPort(chosen.Port());
        if (openSelected)
            l.link.StartTestSelected();
        else
            l.link.StartConnect();
    };
    const QString trigger = when == "ended" ? QString() : (when.startsWith('a') ? a.Port() : b.Port()) + " -> failed";
    l.view.onStatusText = [&](const QString& text) {
        if (text == trigger)
            choose();
    };
    QObject::connect(&l.link, &LinkController::JobEnded, &l.receiver, [&] {
        if (when == "ended")
            choose();
    });
    l.link.StartConnect();
    QTRY_VERIFY_WITH_TIMEOUT(acted, Long);
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.contains(chosen.Port() + " -> connected and tested"), Long);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ConnectJobActive(), Long);
    QCOMPARE(l.link.CurrentPort(), chosen.Port());
    QCOMPARE(l.link.PortTestedThisRun(), std::optional<QString>(chosen.Port()));
    QCOMPARE(l.State(), LinkState::Tested);
}

void TestLinkConnect::switchingPortsSendsTheLinkKeyToTheOldOne() {
    UnitOnPty a({}, "a");
    UnitOnPty b({}, "b");
    LinkUnderTest l;
    l.link.SetCurrentPort(a.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(a.Port()), Long);
    QCOMPARE(a.Keys().size(), std::size_t(1));
    l.link.SetCurrentPort(b.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts,
                              LinkUnderTest::Tested(a.Port()) + LinkUnderTest::Tested(b.Port()), Long);
    QTRY_COMPARE_WITH_TIMEOUT(a.Keys(), (std::vector<int>{LinkKeyNumber, LinkKeyNumber}), Long);
    QCOMPARE(l.link.CurrentPort(), b.Port());
}

// A job acts on what the port session has found; its texts and its end reach the window behind the status
// that says so, never ahead of it. Before the session published its status ahead of what jobs wait on, 28
// to 78 ends in 200 such tests came first, and this test saw at least one in 60 on a busy machine.
void TestLinkConnect::aJobEndsBehindTheStateItFound() {
    UnitOnPty a({}, "a");
    UnitOnPty b({}, "b");
    LinkUnderTest l;
    int endsAhead = 0;
    int ends = 0;
    QObject::connect(&l.link, &LinkController::JobEnded, &l.receiver, [&] {
        ++ends;
        if (l.State() != LinkState::Tested)
            ++endsAhead;
    });
    constexpr int Tests = 60;
    for (int i = 0; i < Tests; ++i) {
        l.link.SetCurrentPort(i % 2 ? a.Port() : b.Port());
        l.link.StartTestSelected();
        QTRY_COMPARE_WITH_TIMEOUT(ends, i + 1, Long);
    }
    QCOMPARE(endsAhead, 0);
}

void TestLinkConnect::keyAnsweredWithinASecond() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    l.link.SendCommand("ST02D ST02U", true);
    QTRY_VERIFY_WITH_TIMEOUT(l.link.ReplyWatchActive(), Long); // once the key has left
    l.link.SendCommand("ST03D ST03U", true); // taken on by the running watch
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), std::size_t(3), Long);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ReplyWatchActive(), Long);
    QCOMPARE(l.view.statusTexts, LinkUnderTest::Tested(unit.Port())); // nothing more to report
    QCOMPARE(unit.Keys(), (std::vector<int>{LinkKeyNumber, 2, 3}));
}

// A frame that came before the key is no answer to it: a watch counts only frames after its own key.
void TestLinkConnect::frameBeforeTheKeyIsNoAnswer() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SendRaw("L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;");
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), std::size_t(2), Long); // the probe's answer, then this
    unit.SetMisbehaviour({.silent = true});
    l.link.SendCommand("ST04D ST04U", true);
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.size() > 2, Long); // the re-test begins
    QCOMPARE(l.view.statusTexts.at(2), unit.Port() + " -> opening");
}

// The first key after connecting gets no answer (the unit dropped it): the port is tested again and the
// user's key, not the test's probe, is sent again, so it takes effect once.
void TestLinkConnect::firstUnansweredKeyIsRetestedAndResent() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.silent = true});
    l.link.SendCommand("ST05D ST05U", true);
    QTRY_COMPARE_WITH_TIMEOUT(unit.CommandsReceived(), 2, Long);
    unit.SetMisbehaviour({});
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts.size(), 4, Long);
    QCOMPARE(l.view.statusTexts.mid(2), LinkUnderTest::Tested(unit.Port()));
    QTRY_COMPARE_WITH_TIMEOUT(unit.Keys().back(), 5, Long);
    QTRY_COMPARE_WITH_TIMEOUT(unit.Image()[4], std::uint8_t(1), Long); // student 5 is on, once
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.back(), std::string("L0=10;L1=00;L2=00;L3=00;L4=00;L5=00;"), Long);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ReplyWatchActive(), Long);
    QCOMPARE(l.view.statusTexts.size(), 4); // no further watch, no further text
    QCOMPARE(Count(unit.Keys(), 5), 2);     // dropped once, acted on once
}

// The unit acts on the key but answers after 1.3 s, past the watch's second: the re-test's answer shows
// the key already applied, so it is not sent again (every key toggles: a resend would undo it).
void TestLinkConnect::lateAnswerIsNotAppliedTwice() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.delayMs = 1300});
    l.link.SendCommand("ST05D ST05U", true);
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts.size(), 4, Long);
    QCOMPARE(l.view.statusTexts.mid(2), LinkUnderTest::Tested(unit.Port()));
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ReplyWatchActive(), Long);
    QVERIFY(unit.WaitDrained(Long));
    QCOMPARE(Count(unit.Keys(), 5), 1);
    QCOMPARE(unit.Image()[4], std::uint8_t(1)); // student 5 stays on
}

void TestLinkConnect::keyUnansweredAndRetestFailsStartsAConnect() {
    UnitOnPty unit;
    LinkUnderTest l(false, std::nullopt);
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.silent = true});
    l.link.SendCommand("ST05D ST05U", true);
    const QString p = unit.Port();
    const QStringList expected = LinkUnderTest::Tested(p) + LinkUnderTest::Failed(p) +
                                 LinkUnderTest::Failed(p) + QStringList{"Error:No active ports!!!"};
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, expected, Long);
}

// A search that finds no unit returns to the remembered port (here the one named at start, a path no
// list holds), so the next connect tries it first; nothing counts as tested in this run.
void TestLinkConnect::failedSearchReturnsToTheRememberedPort() {
    UnitOnPty remembered({.silent = true}, "a-remembered");
    UnitOnPty listed({.silent = true}, "b-listed");
    LinkUnderTest l(false, std::vector<PortPair>{Entry(listed.Port(), "\\Device\\Serial0")});
    l.link.SetCurrentPort(remembered.Port());
    l.link.StartConnect();
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.contains(listed.Port() + " -> failed"), Long);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ConnectJobActive(), Long);
    QCOMPARE(l.link.CurrentPort(), remembered.Port());
    QVERIFY(!l.link.PortTestedThisRun());
    QVERIFY(l.link.LinkDown());
}

// While no unit is connected, a port that appears in the list (an adapter plugged in) is tried by
// itself, once; ports that were there all along are not probed again and again.
void TestLinkConnect::newPortIsTriedWhenItAppears() {
    UnitOnPty silent({.silent = true}, "a-silent");
    UnitOnPty unit({}, "b-unit");
    LinkUnderTest l(false, std::vector<PortPair>{Entry(silent.Port(), "\\Device\\Serial0")});
    l.link.SetCurrentPort(silent.Port());
    l.link.StartConnect();
    QTRY_VERIFY_WITH_TIMEOUT(l.link.LinkDown(), Long);
    QVERIFY(silent.WaitDrained(Long)); // the link key before the last close may still be on its way
    const int probes = silent.CommandsReceived();
    l.ports.SetPairs(std::vector<PortPair>{Entry(silent.Port(), "\\Device\\Serial0"),
                                           Entry(unit.Port(), "\\Device\\Serial1")});
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.endsWith(unit.Port() + " -> connected and tested"), Long);
    QVERIFY(!l.link.LinkDown());
    QCOMPARE(l.link.PortTestedThisRun(), std::optional<QString>(unit.Port()));
    QCOMPARE(silent.CommandsReceived(), probes);
}

QTEST_GUILESS_MAIN(TestLinkConnect)
#include "tst_link_connect.moc"
