/*
 * Checks which keys a set-up run presses, when it stops and why. Play drives a run against a
 * simulated unit: the run names one key, the unit acts on it, and the frames that follow are shown
 * to the run, which answers with the next key or with none. Behaviour disturbs this exchange with
 * extra frames, ignored or unanswered keys, and changes by the teacher or at the unit. One test
 * works through a table of exact cases, one through random states, and two call the run step by
 * step.
 */
#include "lesson/Setup.h"
#include "lesson/SetupRun.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include "UnitState.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace sorvan;

namespace {

// How the simulated unit, and the people around it, behave while a set-up is applied.
struct Behaviour {
    int framesPerKey = 1;     // frames the unit sends for each key
    int unaskedBefore = 0;    // frames of the state before a key that arrive after it was pressed
    int ignoredKey = 0;       // the unit does nothing for this key (still answers)
    // Keys are counted from 1, so 0 in a field ending in AfterKeys means that the event does not
    // happen.
    int outsideAfterKeys = 0; // after this many keys someone at the unit switches outsideFlag
    int outsideFlag = StateFlag::Mic;
    int unansweredAfterKeys = 0; // this key gets no frame, and the link gives it up
    int teacherAfterKeys = 0;    // after this many keys, before their frames, the teacher presses teacherKey
    int teacherKey = 0;
    int actedTwiceAfterKeys = 0; // this key is resent by the link after its answer was late, and acted on twice
};

struct Result {
    QList<int> keys;
    SetupEnd end = SetupEnd::Running;
    TStateImage image{};
    std::vector<int> teacherKeys;
};

TStateImage With(std::initializer_list<int> flags) {
    TStateImage image{};
    for (int f : flags)
        image[std::size_t(f)] = 1;
    return image;
}

// Flags not listed stay unset, which means that the set-up leaves them alone; false asks for the
// function to be off.
Setup Want(std::initializer_list<std::pair<int, bool>> wanted) {
    Setup setup;
    for (auto [flag, on] : wanted)
        setup.wanted[std::size_t(flag)] = on;
    return setup;
}

// Plays the set-up against the simulated unit's own key logic. The run is shown every frame the unit
// sends; a key whose frames all came without its effect is reported as the link's watch would find it.
Result Play(const TStateImage& start, const Setup& target, Behaviour how = {}) {
    sim::UnitState unit;
    unit.SetImage(start);
    SetupRun run(target);
    Result result;
    std::optional<int> key = run.Begin(unit.Image());
    // The limit of 200 keys stops a run that would go on pressing. Its end is then still Running,
    // which no test expects.
    while (key && run.Running() && result.keys.size() < 200) {
        const int pressed = *key;
        key.reset();
        result.keys << pressed;
        const auto count = result.keys.size();
        // Takes the key that a call to the run may return; a second one before the first is
        // pressed is an error. The lambda returns nothing because QVERIFY2 leaves with a plain
        // return on failure, which Play, having a result to give, could not do.
        const auto next = [&](std::optional<int> more) {
            if (more) {
                QVERIFY2(!key, "two keys at once");
                key = more;
            }
        };
        if (how.unansweredAfterKeys == count) {
            run.AwaitedKeyUnanswered();
            break;
        }
        // Copied before the key acts, so these frames show the old state. With unaskedBefore 2 and
        // framesPerKey 2 the run sees two old frames and then two new ones for a single key.
        std::vector<TStateImage> frames(std::size_t(how.unaskedBefore), unit.Image());
        if (pressed != how.ignoredKey)
            unit.PressKey(pressed);
        // The teacher's press comes after the run's own key but before the frames, so the new
        // frames show both at once. The run is told of it directly, as a frame alone cannot tell
        // the teacher's press from a change at the unit.
        if (how.teacherAfterKeys == count) {
            unit.PressKey(how.teacherKey);
            next(run.TeacherPressed(how.teacherKey));
        }
        if (how.outsideAfterKeys == count) {
            TStateImage changed = unit.Image();
            changed[std::size_t(how.outsideFlag)] ^= 1;
            unit.SetImage(changed);
        }
        frames.insert(frames.end(), std::size_t(how.framesPerKey), unit.Image());
        for (const TStateImage& frame : frames)
            next(run.OnFrame(frame));
        // A student's key toggles, so acting on it twice undoes it. With 2 here, key 2 first
        // switches student 2 on and the run already asks for 35; the second press switches the
        // student off, the run stops, and 35 is never pressed.
        if (how.actedTwiceAfterKeys == count) {
            run.KeyResent(pressed);
            unit.PressKey(pressed);
            if (run.OnFrame(unit.Image()))
                result.keys << -1; // no key may follow that frame
        }
        // Only a key still awaited after all its frames had no effect. If a frame brought the next
        // key or ended the run, there is nothing to report.
        if (!key && run.Running() && run.Awaiting() == pressed)
            run.AwaitedKeyHadNoEffect();
    }
    result.end = run.End();
    result.image = unit.Image();
    result.teacherKeys = run.TeacherKeys();
    return result;
}

} // namespace

// Qt Test carries the table's columns as QVariant, which needs these types declared.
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
    void teachersKeyIsTheTeachersForTheRun();
    void endsOnceAndPressesNothingAfter();
};

void TestSetupRun::keysAndOutcome_data() {
    QTest::addColumn<TStateImage>("start");
    QTest::addColumn<Setup>("target");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<SetupEnd>("end");
    QTest::addColumn<TStateImage>("image"); // the unit at the end

    using namespace StateFlag;
    const int s1 = StudentFlag(1), s2 = StudentFlag(2), s5 = StudentFlag(5), s3 = StudentFlag(3);
    const int s24 = StudentFlag(24);
    // Four functions but three keys from an empty unit: student 3 is already off, so the expected
    // keys are 1, 2 and 35.
    const Setup three = Want({{s1, true}, {s2, true}, {s3, false}, {Mic, true}});

    QTest::newRow("already in place: nothing sent")
        << With({s1, Mic}) << Want({{s1, true}, {Mic, true}, {s2, false}}) << Behaviour{} << QList<int>{}
        << SetupEnd::Reached << With({s1, Mic});
    QTest::newRow("students on and off, in key order")
        << With({s2}) << Want({{s5, true}, {s1, true}, {s2, false}}) << Behaviour{} << QList<int>{1, 2, 5}
        << SetupEnd::Reached << With({s1, s5});
    // Key 41 selects PlayTape1 and 47 selects RecPc, each replacing the source chosen before; 39
    // then switches recording on. Playing is on already and gets no key.
    QTest::newRow("sources first, running media switched on last")
        << With({PlayingOn, PlayCd, RecTape1})
        << Want({{PlayingOn, true}, {PlayTape1, true}, {RecordingOn, true}, {RecPc, true}}) << Behaviour{}
        << QList<int>{41, 47, 39} << SetupEnd::Reached << With({PlayingOn, PlayTape1, RecordingOn, RecPc});
    QTest::newRow("running media switched off before its source changes")
        << With({PlayingOn, PlayCd}) << Want({{PlayingOn, false}, {PlayTape1, true}, {Mic, true}})
        << Behaviour{} << QList<int>{38, 41, 35} << SetupEnd::Reached << With({PlayTape1, Mic});
    QTest::newRow("a selected source is not pressed again")
        << With({PlayCd}) << Want({{PlayCd, true}}) << Behaviour{} << QList<int>{} << SetupEnd::Reached
        << With({PlayCd});
    QTest::newRow("two frames per key: each key once")
        << With({}) << three << Behaviour{.framesPerKey = 2} << QList<int>{1, 2, 35} << SetupEnd::Reached
        << With({s1, s2, Mic});
    QTest::newRow("three frames per key: each key once")
        << With({}) << three << Behaviour{.framesPerKey = 3} << QList<int>{1, 2, 35} << SetupEnd::Reached
        << With({s1, s2, Mic});
    QTest::newRow("frames unasked before each answer: each key once")
        << With({}) << three << Behaviour{.framesPerKey = 2, .unaskedBefore = 2} << QList<int>{1, 2, 35}
        << SetupEnd::Reached << With({s1, s2, Mic});
    QTest::newRow("a key the unit ignores: it stops, the key pressed once")
        << With({}) << Want({{s3, true}, {Mic, true}}) << Behaviour{.ignoredKey = 3} << QList<int>{3}
        << SetupEnd::KeyHadNoEffect << With({});
    QTest::newRow("a key the link gives up: it stops")
        << With({}) << Want({{s1, true}, {s2, true}}) << Behaviour{.unansweredAfterKeys = 2}
        << QList<int>{1, 2} << SetupEnd::FramesStopped << With({s1});
    QTest::newRow("a key the link resent and the unit acted on twice: it stops, naming that")
        << With({}) << three << Behaviour{.actedTwiceAfterKeys = 2} << QList<int>{1, 2} << SetupEnd::KeyActedTwice
        << With({s1});
    // Mic is wanted off and was off, so no key was due for it. It is covered all the same, and
    // switching it on at the unit ends the run.
    QTest::newRow("changed at the unit, a function it covers: it stops")
        << With({}) << Want({{s1, true}, {s2, true}, {s3, true}, {Mic, false}}) << Behaviour{.outsideAfterKeys = 1}
        << QList<int>{1} << SetupEnd::ChangedFromOutside << With({s1, Mic});
    QTest::newRow("changed at the unit, a function it leaves alone: it goes on")
        << With({}) << Want({{s1, true}, {s2, true}, {s3, true}})
        << Behaviour{.outsideAfterKeys = 1, .outsideFlag = s24} << QList<int>{1, 2, 3} << SetupEnd::Reached
        << With({s1, s2, s3, s24});
    QTest::newRow("the teacher switches a function it would press: left as the teacher set it")
        << With({}) << three << Behaviour{.teacherAfterKeys = 1, .teacherKey = StudentKey(3)}
        << QList<int>{1, 2, 35} << SetupEnd::Reached << With({s1, s2, s3, Mic});
    QTest::newRow("the teacher switches a function already in place: not pressed back")
        << With({}) << three << Behaviour{.teacherAfterKeys = 2, .teacherKey = StudentKey(1)}
        << QList<int>{1, 2, 35} << SetupEnd::Reached << With({s2, Mic});
    // The run's press switches student 2 on and the teacher's switches it off again. The run
    // accepts that and goes on with 35, so student 2 stays off although the set-up wanted it on.
    QTest::newRow("the teacher presses the key it waits for: the run goes on with the next")
        << With({}) << three << Behaviour{.teacherAfterKeys = 2, .teacherKey = StudentKey(2)}
        << QList<int>{1, 2, 35} << SetupEnd::Reached << With({s1, Mic});
}

void TestSetupRun::keysAndOutcome() {
    QFETCH(TStateImage, start);
    QFETCH(Setup, target);
    QFETCH(Behaviour, behaviour);
    QFETCH(QList<int>, keys);
    QFETCH(SetupEnd, end);
    QFETCH(TStateImage, image);

    const Result result = Play(start, target, behaviour);
    QCOMPARE(result.keys, keys);
    QCOMPARE(result.end, end);
    QCOMPARE(result.image, image);
}

void TestSetupRun::reachesAnyCapturedStateWithOneKeyPerFunction() {
    auto* random = QRandomGenerator::global();
    // Forty random keys from a fresh unit give only states that keys can reach, whereas random
    // flags could select two sources at once.
    const auto randomState = [random] {
        sim::UnitState unit;
        for (int i = 0; i < 40; ++i)
            unit.PressKey(ConsoleKeys[random->bounded(int(ConsoleKeys.size()))].number);
        return unit.Image();
    };
    for (int trial = 0; trial < 200; ++trial) {
        const TStateImage from = randomState();
        const Setup target = CaptureSetup(randomState());
        // Counted before the run starts. Changing a source alters two flags but is one difference,
        // since a single key does it.
        const int differing = DifferingFunctions(from, target);
        const Result result = Play(from, target, {.framesPerKey = 1 + trial % 3, .unaskedBefore = trial % 2});
        QCOMPARE(result.end, SetupEnd::Reached);
        QCOMPARE(result.keys.size(), differing);
        QCOMPARE(DifferingFunctions(result.image, target), 0);
    }
}

void TestSetupRun::teachersKeyIsTheTeachersForTheRun() {
    // A set-up saved from the menu covers every key; the teacher clicks student 9 while it works.
    const Setup everything = CaptureSetup(With({StudentFlag(1), StudentFlag(2)}));
    SetupRun run(everything);
    sim::UnitState unit;
    QCOMPARE(run.Begin(unit.Image()), std::optional<int>(1));
    unit.PressKey(StudentKey(9));
    QCOMPARE(run.TeacherPressed(StudentKey(9)), std::nullopt);
    QCOMPARE(run.OnFrame(unit.Image()), std::nullopt); // the teacher's frame: no outside change, no key
    QVERIFY(run.Running());
    unit.PressKey(1);
    QCOMPARE(run.OnFrame(unit.Image()), std::optional<int>(2));
    unit.PressKey(StudentKey(9)); // and once more: still the teacher's
    run.TeacherPressed(StudentKey(9));
    unit.PressKey(2);
    QCOMPARE(run.OnFrame(unit.Image()), std::nullopt);
    QCOMPARE(run.End(), SetupEnd::Reached);
    QCOMPARE(run.KeysPressed(), 2);
    // Student 9 was pressed twice but is listed once.
    QCOMPARE(run.TeacherKeys(), std::vector<int>{StudentKey(9)});
}

void TestSetupRun::endsOnceAndPressesNothingAfter() {
    SetupRun run(Want({{StudentFlag(1), true}}));
    sim::UnitState unit;
    QVERIFY(run.Begin(unit.Image()));
    run.Cancel();
    run.LinkWentDown(); // the first end stands
    QCOMPARE(run.End(), SetupEnd::Cancelled);
    // The awaited key takes effect after all and the frame shows the target reached, yet the end
    // must stay Cancelled.
    unit.PressKey(1);
    QCOMPARE(run.OnFrame(unit.Image()), std::nullopt);
    QCOMPARE(run.TeacherPressed(2), std::nullopt);
    QCOMPARE(run.End(), SetupEnd::Cancelled);
}

QTEST_GUILESS_MAIN(TestSetupRun)
#include "tst_setuprun.moc"
