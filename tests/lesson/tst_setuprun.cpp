#include "lesson/Setup.h"
#include "lesson/SetupRun.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include "UnitState.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace sorvan;

namespace {

// How the simulated unit behaves while a set-up is applied.
struct Behaviour {
    int ignoredKey = 0;       // the unit does nothing for this key (still answers)
    int ignoredTimes = 1000;  // ... this many times
    int outsideAfterKeys = 0; // after this many keys someone at the unit switches outsideFlag
    int outsideFlag = StateFlag::Mic;
    int framesStopAfterKeys = 0; // after this many keys the unit answers no more
};

struct Result {
    QList<int> keys;
    SetupEnd end = SetupEnd::Running;
    TStateImage image{};
};

TStateImage With(std::initializer_list<int> flags) {
    TStateImage image{};
    for (int f : flags)
        image[std::size_t(f)] = 1;
    return image;
}

Setup Want(std::initializer_list<std::pair<int, bool>> wanted) {
    Setup setup;
    for (auto [flag, on] : wanted)
        setup.wanted[std::size_t(flag)] = on;
    return setup;
}

// Plays the set-up against the simulated unit's own key logic, one key and one frame at a time.
Result Play(const TStateImage& start, const Setup& target, Behaviour how = {}) {
    sim::UnitState unit;
    unit.SetImage(start);
    SetupRun run(target);
    Result result;
    std::optional<int> key = run.Begin(unit.Image());
    while (key) {
        result.keys << *key;
        if (*key == how.ignoredKey && how.ignoredTimes-- > 0) {
        } else {
            unit.PressKey(*key);
        }
        if (how.framesStopAfterKeys && result.keys.size() >= how.framesStopAfterKeys) {
            run.FramesStopped();
            break;
        }
        if (how.outsideAfterKeys && result.keys.size() == how.outsideAfterKeys) {
            TStateImage changed = unit.Image();
            changed[std::size_t(how.outsideFlag)] ^= 1;
            unit.SetImage(changed);
        }
        key = run.OnFrame(unit.Image(), *key, true);
        if (result.keys.size() >= 200)
            break; // never ends: the caller sees it still running
    }
    result.end = run.End();
    result.image = unit.Image();
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(TStateImage)
Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(SetupEnd)

class TestSetupRun : public QObject {
    Q_OBJECT
private slots:
    void keysAndOutcome_data();
    void keysAndOutcome();
    void reachesAnyCapturedStateWithOneKeyPerFunction();
    void teachersKeyMeanwhileIsNoOutsideChange();
    void endsOnceAndPressesNothingAfter();
};

void TestSetupRun::keysAndOutcome_data() {
    QTest::addColumn<TStateImage>("start");
    QTest::addColumn<Setup>("target");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<SetupEnd>("end");

    using namespace StateFlag;
    const int s1 = StudentFlag(1), s2 = StudentFlag(2), s5 = StudentFlag(5), s3 = StudentFlag(3);

    QTest::newRow("already in place: nothing sent")
        << With({s1, Mic}) << Want({{s1, true}, {Mic, true}, {s2, false}}) << Behaviour{} << QList<int>{}
        << SetupEnd::Reached;
    QTest::newRow("students on and off, in key order")
        << With({s2}) << Want({{s5, true}, {s1, true}, {s2, false}}) << Behaviour{} << QList<int>{1, 2, 5}
        << SetupEnd::Reached;
    QTest::newRow("sources first, running media switched on last")
        << With({PlayingOn, PlayCd, RecTape1})
        << Want({{PlayingOn, true}, {PlayTape1, true}, {RecordingOn, true}, {RecPc, true}}) << Behaviour{}
        << QList<int>{41, 47, 39} << SetupEnd::Reached;
    QTest::newRow("running media switched off before its source changes")
        << With({PlayingOn, PlayCd}) << Want({{PlayingOn, false}, {PlayTape1, true}, {Mic, true}})
        << Behaviour{} << QList<int>{38, 41, 35} << SetupEnd::Reached;
    QTest::newRow("a selected source is not pressed again")
        << With({PlayCd}) << Want({{PlayCd, true}}) << Behaviour{} << QList<int>{} << SetupEnd::Reached;
    QTest::newRow("ignored key: one retry, then it stops")
        << With({}) << Want({{s3, true}, {Mic, true}}) << Behaviour{.ignoredKey = 3} << QList<int>{3, 3}
        << SetupEnd::KeyHadNoEffect;
    QTest::newRow("a key ignored once is retried and the set-up goes on")
        << With({}) << Want({{s3, true}, {Mic, true}}) << Behaviour{.ignoredKey = 3, .ignoredTimes = 1}
        << QList<int>{3, 3, 35} << SetupEnd::Reached;
    QTest::newRow("changed at the unit meanwhile: it stops")
        << With({}) << Want({{s1, true}, {s2, true}, {s3, true}}) << Behaviour{.outsideAfterKeys = 1}
        << QList<int>{1} << SetupEnd::ChangedFromOutside;
    QTest::newRow("frames stop: it stops")
        << With({}) << Want({{s1, true}, {s2, true}}) << Behaviour{.framesStopAfterKeys = 1} << QList<int>{1}
        << SetupEnd::FramesStopped;
}

void TestSetupRun::keysAndOutcome() {
    QFETCH(TStateImage, start);
    QFETCH(Setup, target);
    QFETCH(Behaviour, behaviour);
    QFETCH(QList<int>, keys);
    QFETCH(SetupEnd, end);

    const Result result = Play(start, target, behaviour);
    QCOMPARE(result.keys, keys);
    QCOMPARE(result.end, end);
    if (end == SetupEnd::Reached)
        QVERIFY(!NextSetupKey(result.image, target));
}

void TestSetupRun::reachesAnyCapturedStateWithOneKeyPerFunction() {
    auto* random = QRandomGenerator::global();
    const auto randomState = [random] {
        sim::UnitState unit;
        for (int i = 0; i < 40; ++i)
            unit.PressKey(ConsoleKeys[random->bounded(int(ConsoleKeys.size()))].number);
        return unit.Image();
    };
    for (int trial = 0; trial < 200; ++trial) {
        const TStateImage from = randomState();
        const Setup target = CaptureSetup(randomState());
        const int differing = DifferingFunctions(from, target);
        const Result result = Play(from, target);
        QCOMPARE(result.end, SetupEnd::Reached);
        QCOMPARE(result.keys.size(), differing);
        QCOMPARE(DifferingFunctions(result.image, target), 0);
    }
}

void TestSetupRun::teachersKeyMeanwhileIsNoOutsideChange() {
    // The set-up presses student 1; before its answer the teacher's own click on student 2 is answered.
    const Setup target = Want({{StudentFlag(1), true}, {StudentFlag(2), false}, {StateFlag::Mic, true}});
    SetupRun run(target);
    sim::UnitState unit;
    QCOMPARE(run.Begin(unit.Image()), std::optional<int>(1));
    unit.PressKey(2); // the teacher's key, answered first
    QCOMPARE(run.OnFrame(unit.Image(), 2, false), std::nullopt);
    QVERIFY(run.Running());
    unit.PressKey(1);
    // The run recomputes from the frame: the teacher's student 2 is undone, as the set-up wants it off.
    QCOMPARE(run.OnFrame(unit.Image(), 1, true), std::optional<int>(2));
    unit.PressKey(2);
    QCOMPARE(run.OnFrame(unit.Image(), 2, true), std::optional<int>(35));
    unit.PressKey(35);
    QCOMPARE(run.OnFrame(unit.Image(), 35, true), std::nullopt);
    QCOMPARE(run.End(), SetupEnd::Reached);
    QCOMPARE(run.KeysPressed(), 3);
}

void TestSetupRun::endsOnceAndPressesNothingAfter() {
    SetupRun run(Want({{StudentFlag(1), true}}));
    sim::UnitState unit;
    QVERIFY(run.Begin(unit.Image()));
    run.Cancel();
    run.LinkWentDown(); // the first end stands
    QCOMPARE(run.End(), SetupEnd::Cancelled);
    unit.PressKey(1);
    QCOMPARE(run.OnFrame(unit.Image(), 1, true), std::nullopt);
    QCOMPARE(run.End(), SetupEnd::Cancelled);
}

QTEST_GUILESS_MAIN(TestSetupRun)
#include "tst_setuprun.moc"
