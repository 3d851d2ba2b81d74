// Set-ups against the simulated unit over pseudo-terminals, through the real link: one key per function
// that differs, nothing for a set-up in place, a stop with its reason for a broken key or a change at the
// unit, and a timed set-up that returns.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "lessonui/KeyPath.h"
#include "lessonui/SetupController.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;
using namespace std::chrono_literals;

namespace {

struct LessonOverPty {
    UnitOnPty unit;
    LinkUnderTest l;
    KeyPath path{l.link};
    SetupController setups{path, [](int key) { return QStringLiteral("Key %1").arg(key); }};
    QSignalSpy ended{&setups, &SetupController::Ended};

    LessonOverPty() {
        QObject::connect(&l.link, &LinkController::FrameReceived, &l.receiver,
                         [this](const QByteArray&, const TStateImage& image) { setups.OnFrame(image); });
        QObject::connect(&l.link, &LinkController::LinkDownChanged, &l.receiver,
                         [this](bool down) { setups.OnLinkDown(down); });
    }
    // Puts the unit in a state and lets the console see it (the link key is answered with the state).
    void Start(const TStateImage& image) {
        unit.Run([&](sim::SimulatedUnit& u) { u.State().SetImage(image); });
        const auto frames = l.frames.size();
        l.link.SendLinkKey();
        QVERIFY(QTest::qWaitFor([&] { return l.frames.size() > frames; }, Long));
    }
    bool WaitEnded(qsizetype count) {
        return QTest::qWaitFor([&] { return ended.size() >= count; }, Long);
    }
    SetupEnd LastEnd() const { return ended.last().at(1).value<SetupEnd>(); }
    int SetupKeysSent(std::size_t from) {
        const auto keys = unit.Keys();
        return int(std::count_if(keys.begin() + std::ptrdiff_t(from), keys.end(),
                                 [](int k) { return k != LinkKeyNumber; }));
    }
};

TStateImage RandomState() {
    sim::UnitState unit;
    for (int i = 0; i < 40; ++i)
        unit.PressKey(ConsoleKeys[QRandomGenerator::global()->bounded(int(ConsoleKeys.size()))].number);
    return unit.Image();
}

} // namespace

class TestSetupsOverPty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<SetupEnd>(); }
    void reachedWithOneKeyPerDifferingFunction();
    void aSetupInPlaceSendsNothing();
    void aKeyThatDoesNothingStopsItWithItsName();
    void aChangeAtTheUnitStopsIt();
    void aTimedSetupReturns();
};

void TestSetupsOverPty::reachedWithOneKeyPerDifferingFunction() {
    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    for (int round = 0; round < 5; ++round) {
        const TStateImage from = RandomState();
        const Setup target = CaptureSetup(RandomState(), "random " + std::to_string(round));
        t.Start(from);
        const auto keysBefore = t.unit.Keys().size();
        t.setups.Apply(target);
        QVERIFY(t.WaitEnded(round + 1));
        QCOMPARE(t.LastEnd(), SetupEnd::Reached);
        QVERIFY(t.unit.WaitDrained(Long));
        QCOMPARE(t.SetupKeysSent(keysBefore), DifferingFunctions(from, target));
        QCOMPARE(DifferingFunctions(t.unit.Image(), target), 0);
    }
    QCOMPARE(t.l.view.errorDialogShown, 0);
}

void TestSetupsOverPty::aSetupInPlaceSendsNothing() {
    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    const TStateImage state = RandomState();
    t.Start(state);
    const auto keysBefore = t.unit.Keys().size();
    t.setups.Apply(CaptureSetup(state, "as it is"));
    QVERIFY(t.WaitEnded(1));
    QCOMPARE(t.LastEnd(), SetupEnd::Reached);
    QVERIFY(t.unit.WaitDrained(Long));
    QCOMPARE(t.unit.Keys().size(), keysBefore);
}

void TestSetupsOverPty::aKeyThatDoesNothingStopsItWithItsName() {
    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    t.Start(TStateImage{});
    constexpr int MicKey = 35;
    t.unit.SetMisbehaviour({.ignoreKey = MicKey});
    Setup target;
    target.name = "Teacher speaks";
    target.wanted[std::size_t(StateFlag::Mic)] = true;
    t.setups.Apply(target);
    QVERIFY(t.WaitEnded(1));
    QCOMPARE(t.LastEnd(), SetupEnd::KeyHadNoEffect);
    QVERIFY(t.ended.last().at(0).toString().contains("Key 35"));
    QVERIFY(t.unit.WaitDrained(Long));
    const auto keys = t.unit.Keys();
    QCOMPARE(std::count(keys.begin(), keys.end(), MicKey), 2); // pressed, then once more
}

void TestSetupsOverPty::aChangeAtTheUnitStopsIt() {
    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    t.Start(TStateImage{});
    t.unit.SetMisbehaviour({.delayMs = 150}); // room to change the unit between a key and its answer
    Setup target;
    target.name = "Three students";
    for (int s : {1, 2, 3})
        target.wanted[std::size_t(StudentFlag(s))] = true;
    const auto keysBefore = t.unit.Keys().size();
    t.setups.Apply(target);
    QVERIFY(QTest::qWaitFor([&] { return t.unit.Keys().size() > keysBefore; }, Long));
    t.unit.Run([](sim::SimulatedUnit& u) { u.State().PressKey(StudentKey(24)); }); // someone at the unit
    QVERIFY(t.WaitEnded(1));
    QCOMPARE(t.LastEnd(), SetupEnd::ChangedFromOutside);
}

void TestSetupsOverPty::aTimedSetupReturns() {
    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    const TStateImage before = RandomState();
    t.Start(before);
    Setup target = CaptureSetup(RandomState(), "for a moment");
    t.setups.ApplyFor(target, 1s);
    QVERIFY(t.WaitEnded(1));
    QCOMPARE(t.LastEnd(), SetupEnd::Reached);
    QVERIFY(t.WaitEnded(2)); // the way back, when the second is up
    QCOMPARE(t.LastEnd(), SetupEnd::Reached);
    QVERIFY(t.unit.WaitDrained(Long));
    QCOMPARE(DifferingFunctions(t.unit.Image(), CaptureSetup(before)), 0);
    QVERIFY(!t.setups.Busy());
}

QTEST_GUILESS_MAIN(TestSetupsOverPty)
#include "tst_setups_over_pty.moc"
