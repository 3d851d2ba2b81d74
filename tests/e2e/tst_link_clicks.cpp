// Every click acts exactly once, and a working link never shows an error: the teacher's clicks against the
// simulated unit over pseudo-terminals, in the moments where the link tests its port, watches for a reply,
// or is replaced or stopped. One row a situation.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "link/PortLockFile.h"
#include "protocol/KeyTable.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace sorvan;
using namespace sorvan::test;

namespace {

constexpr int Mic = 35;
constexpr int Student5 = 5;
constexpr int Student6 = 6;

int Count(const std::vector<int>& keys, int key) {
    return int(std::count(keys.begin(), keys.end(), key));
}

PortPair Entry(const QString& port, const char* device) {
    return {device, port.toStdString()};
}

void Click(LinkUnderTest& l, int key) {
    l.link.SendCommand(KeyCommandText(key), true);
}

// Waits until no job runs and the unit has handled every byte sent to it.
bool Settle(LinkUnderTest& l, UnitOnPty& unit) {
    for (int round = 0; round < 2; ++round) {
        if (!QTest::qWaitFor([&] { return !l.link.ConnectJobActive() && !l.link.ReplyWatchActive(); }, Long))
            return false;
        if (!unit.WaitDrained(Long))
            return false;
    }
    return true;
}

// The texts from index on contain text.
bool TextSince(const LinkUnderTest& l, qsizetype from, const QString& text) {
    return l.view.statusTexts.mid(from).contains(text);
}

// The unit's lamps after each of clicks acted once.
TStateImage AfterClicks(std::initializer_list<int> clicks) {
    sim::UnitState model;
    for (int key : clicks)
        model.PressKey(key);
    return model.Image();
}

// Each click acted once: the unit's lamps show it, and no error was shown.
void ExpectActedOnce(LinkUnderTest& l, UnitOnPty& unit, std::initializer_list<int> clicks) {
    QVERIFY(Settle(l, unit));
    QVERIFY(unit.Image() == AfterClicks(clicks));
    QCOMPARE(l.view.errorDialogShown, 0);
}

// A key lost on the way; while the watch tests the port again (a unit 300 ms slow to answer keeps the
// test open long enough) the teacher clicks another key: the lost key is resent once, the new one goes
// out once, after the test.
void AnotherKeyDuringARetest() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.delayMs = 300, .loseKey = Mic});
    const auto from = l.view.statusTexts.size();
    Click(l, Mic);
    QTRY_VERIFY_WITH_TIMEOUT(TextSince(l, from, unit.Port() + " -> opening"), Long);
    Click(l, Student5);
    ExpectActedOnce(l, unit, {Mic, Student5});
    QCOMPARE(Count(unit.Keys(), Mic), 2); // lost once, resent once
    QCOMPARE(Count(unit.Keys(), Student5), 1);
}

// The same key clicked again during the re-test: two clicks, so the key ends as it began.
void SameKeyAgainDuringARetest() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.delayMs = 300, .loseKey = Mic});
    const auto from = l.view.statusTexts.size();
    Click(l, Mic);
    QTRY_VERIFY_WITH_TIMEOUT(TextSince(l, from, unit.Port() + " -> opening"), Long);
    Click(l, Mic);
    ExpectActedOnce(l, unit, {Mic, Mic});
    QCOMPARE(Count(unit.Keys(), Mic), 3); // lost, resent, and the second click
}

// A unit that acts at once but answers 1.1 s late, the answers arriving together; the same student
// clicked twice within a second. Two toggles cancel, so the re-test's unchanged lamps prove nothing:
// no resend, the student ends off.
void TwoClicksToALateUnit() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.delayMs = 1100, .answersTogether = true});
    Click(l, Student5);
    QTRY_COMPARE_WITH_TIMEOUT(Count(unit.Keys(), Student5), 1, Long);
    Click(l, Student5);
    QVERIFY(Settle(l, unit));
    QCOMPARE(Count(unit.Keys(), Student5), 2);
    QCOMPARE(unit.Image()[Student5 - 1], std::uint8_t(0));
}

// A key clicked while the link tests its own working port (the port is closed and opened again): it
// waits for the test and goes out once; no "Error COM", no veil, no error text.
void KeyDuringAPortTest() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.delayMs = 300});
    QSignalSpy down(&l.link, &LinkController::LinkDownChanged);
    for (int round = 0; round < 3; ++round) {
        const auto from = l.view.statusTexts.size();
        l.link.StartTestSelected();
        QTRY_VERIFY_WITH_TIMEOUT(TextSince(l, from, unit.Port() + " -> opening"), Long);
        Click(l, Student5);
        QVERIFY(Settle(l, unit));
    }
    ExpectActedOnce(l, unit, {Student5, Student5, Student5});
    QCOMPARE(Count(unit.Keys(), Student5), 3);
    QCOMPARE(l.view.CountStatus(unit.Port() + " -> error"), 0);
    QCOMPARE(down.count(), 0);
    QVERIFY(!l.link.LinkDown());
}

// K1 is answered; K2, clicked while K1's watch runs, is lost: K2 is checked too, tested and resent.
void SecondKeyLostDuringAWatch() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.loseKey = Student6});
    const auto frames = l.frames.size();
    Click(l, Student5);
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), frames + 1, Long);
    QVERIFY(l.link.ReplyWatchActive());
    Click(l, Student6);
    ExpectActedOnce(l, unit, {Student5, Student6});
    QCOMPARE(Count(unit.Keys(), Student6), 2);
}

// Link keys the unit received after the first index keys.
int LinkKeysAfter(UnitOnPty& unit, std::size_t index) {
    const auto keys = unit.Keys();
    return index >= keys.size()
               ? 0
               : int(std::count(keys.begin() + std::ptrdiff_t(index), keys.end(), LinkKeyNumber));
}

// A unit that acts at once and answers late, its answers held here and let go one by one. A's answer comes
// only during A's re-test, so the re-test's probes are still owed when B goes out. B's re-test then meets
// a late answer to one of those probes, showing the lamps from before B: that answer is not B's, and B is
// not sent again.
void KeyWhileATestsAnswersAreOwed() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    unit.SetMisbehaviour({.delayMs = 3'600'000});
    const auto frames = l.frames.size();
    auto keysBefore = unit.Keys().size();
    Click(l, Student5);
    QTRY_VERIFY_WITH_TIMEOUT(LinkKeysAfter(unit, keysBefore) >= 2, Long); // the re-test's probes
    unit.ReleaseAnswers(1);                                               // A's answer
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), frames + 1, Long);
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ReplyWatchActive(), Long);

    keysBefore = unit.Keys().size();
    Click(l, Student6);
    QTRY_VERIFY_WITH_TIMEOUT(LinkKeysAfter(unit, keysBefore) >= 2, Long); // B's re-test
    unit.ReleaseAnswers(1);                                               // a probe's answer from before B
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ReplyWatchActive(), Long);

    unit.SetMisbehaviour({});
    unit.ReleaseAnswers(1000);
    ExpectActedOnce(l, unit, {Student5, Student6});
    QCOMPARE(Count(unit.Keys(), Student6), 1);
}

// Three silent ports a, b and c, and a link whose search has begun; each port's test lasts a second.
struct SearchOfSilentPorts {
    QTemporaryDir dir;
    UnitOnPty a{{.silent = true}, "a", dir.path()};
    UnitOnPty b{{.silent = true}, "b", dir.path()};
    UnitOnPty c{{.silent = true}, "c", dir.path()};
    LinkUnderTest l{false, std::vector<PortPair>{Entry(a.Port(), "\\Device\\Serial0"),
                                                 Entry(b.Port(), "\\Device\\Serial1"),
                                                 Entry(c.Port(), "\\Device\\Serial2")}};

    SearchOfSilentPorts() {
        l.link.SetCurrentPort(a.Port());
        l.link.StartConnect();
    }
    bool ReachesSecondPort() {
        return QTest::qWaitFor([&] { return l.view.statusTexts.contains(b.Port() + " -> opening"); }, Long);
    }
};

// "Connect" while a search tries three silent ports: the running search ends at once, opens no further
// port, and its texts come before the new job's.
void ConnectDuringASearch() {
    SearchOfSilentPorts search;
    QVERIFY(search.ReachesSecondPort());
    auto& [dir, a, b, c, l] = search;
    QSignalSpy ended(&l.link, &LinkController::JobEnded);
    const auto from = l.view.statusTexts.size();
    QElapsedTimer replaced;
    replaced.start();
    l.link.StartConnect();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, Long);
    const auto took = replaced.elapsed();
    qInfo("the running search ended %lld ms after it was replaced", took);
    QVERIFY2(took < 900, "a silent port's test lasts a second: the search was not stopped at its wait");
    QCOMPARE(c.CommandsReceived(), 0); // never opened
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.size() > from, Long);
    QCOMPARE(l.view.statusTexts.at(from), a.Port() + " -> opening"); // the new job's first text
}

// The display goes away during a search: the exit-time call stops the jobs and closes the port, and no
// port's lock file is left behind.
void DisplayGoneDuringASearch() {
    SearchOfSilentPorts search;
    QVERIFY(search.ReachesSecondPort());
    auto& [dir, a, b, c, l] = search;
    QTRY_VERIFY_WITH_TIMEOUT(!PortLockFile(b.Port()).isEmpty(), Long);
    QSignalSpy ended(&l.link, &LinkController::JobEnded);
    l.link.StopAndClosePortNow(std::chrono::milliseconds(Long));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, Long);
    for (const UnitOnPty* unit : {&a, &b, &c})
        QVERIFY2(PortLockFile(unit->Port()).isEmpty(), qPrintable(unit->Port()));
    QCOMPARE(c.CommandsReceived(), 0);
}

// The line of the connected port is lost after the port dialog named another port: the loss names the
// port whose line failed.
void LostLineNamedByItsPort() {
    UnitOnPty unit;
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(unit.Port()));
    const QString other = QStringLiteral("/nonexistent/other");
    l.link.SetCurrentPort(other);
    unit.Vanish();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.CountStatus(unit.Port() + " -> error"), 1, Long);
    QCOMPARE(l.view.CountStatus(other + " -> error"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(l.link.LinkDown(), Long);
}

struct Situation {
    const char* name;
    void (*run)();
};

const Situation Situations[] = {
    {"another key during a re-test", AnotherKeyDuringARetest},
    {"the same key again during a re-test", SameKeyAgainDuringARetest},
    {"two clicks within a second, answers 1.1 s late", TwoClicksToALateUnit},
    {"a key during a port test of a working link", KeyDuringAPortTest},
    {"K2 lost during a running watch", SecondKeyLostDuringAWatch},
    {"a key while a late unit still owes a test's answers", KeyWhileATestsAnswersAreOwed},
    {"Connect during a search of three silent ports", ConnectDuringASearch},
    {"display gone during a search", DisplayGoneDuringASearch},
    {"a lost line named by its own port", LostLineNamedByItsPort},
};

} // namespace

class TestLinkClicks : public QObject {
    Q_OBJECT
private slots:
    void situations_data();
    void situations();
};

void TestLinkClicks::situations_data() {
    QTest::addColumn<int>("situation");
    for (int i = 0; i < int(std::size(Situations)); ++i)
        QTest::newRow(Situations[i].name) << i;
}

void TestLinkClicks::situations() {
    QFETCH(int, situation);
    Situations[situation].run();
}

QTEST_GUILESS_MAIN(TestLinkClicks)
#include "tst_link_clicks.moc"
