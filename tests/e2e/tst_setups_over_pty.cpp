// Set-ups against the simulated unit over pseudo-terminals, through the real link: one key per function
// that differs, nothing for a set-up in place, a stop with its reason for a broken key or a change at the
// unit, a timed set-up that returns; and, as a table, units that answer a key with several frames, send
// frames unasked, lose a key or answer late, a teacher clicking meanwhile, the link down at a timed
// return. Keys are counted as the unit received them.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "lessonui/KeyPath.h"
#include "lessonui/SetupController.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QRandomGenerator>
#include <map>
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
    QSignalSpy progress{&setups, &SetupController::Progress};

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
    QString LastText() const { return ended.last().at(0).toString(); }
    QString LastProgress() const { return progress.isEmpty() ? QString() : progress.last().at(0).toString(); }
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

// What happens around a set-up besides the unit's own ways.
enum class Scene {
    Alone,            // nobody else acts
    TeacherClicks,    // the teacher clicks a function the set-up covers while it works
    LinkDownAtReturn, // a timed set-up whose return falls while the unit is unplugged
};

constexpr int TeacherKey = StudentKey(9);

// Three students in pairs with the microphone on; everything else off (it covers every key).
Setup Lesson() {
    sim::UnitState unit;
    for (int key : {StudentKey(1), StudentKey(2), StudentKey(5), 33, 35})
        unit.PressKey(key);
    return CaptureSetup(unit.Image(), "Pairs");
}

} // namespace

Q_DECLARE_METATYPE(sim::Misbehaviour)
Q_DECLARE_METATYPE(Scene)

class TestSetupsOverPty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<SetupEnd>(); }
    void reachedWithOneKeyPerDifferingFunction();
    void aSetupInPlaceSendsNothing();
    void aKeyThatDoesNothingStopsItWithItsName();
    void aChangeAtTheUnitStopsItWhereItWorks_data();
    void aChangeAtTheUnitStopsItWhereItWorks();
    void aTimedSetupReturns();
    void whateverTheUnitDoesEachKeyAtMostOnce_data();
    void whateverTheUnitDoesEachKeyAtMostOnce();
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
    QCOMPARE(std::count(keys.begin(), keys.end(), MicKey), 1); // never pressed again: every key toggles
}

void TestSetupsOverPty::aChangeAtTheUnitStopsItWhereItWorks_data() {
    QTest::addColumn<int>("changed");
    QTest::addColumn<SetupEnd>("end");
    QTest::newRow("a student the set-up switches") << 3 << SetupEnd::ChangedFromOutside;
    QTest::newRow("a student the set-up leaves alone") << 24 << SetupEnd::Reached;
}

void TestSetupsOverPty::aChangeAtTheUnitStopsItWhereItWorks() {
    QFETCH(int, changed);
    QFETCH(SetupEnd, end);
    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    t.Start(TStateImage{});
    Setup target;
    target.name = "Three students";
    for (int s : {1, 2, 3})
        target.wanted[std::size_t(StudentFlag(s))] = true;
    // Someone at the unit, as the set-up's first key goes out.
    QObject::connect(
        &t.setups, &SetupController::Progress, &t.l.receiver,
        [&t, changed] { t.unit.Run([&](sim::SimulatedUnit& u) { u.State().PressKey(StudentKey(changed)); }); },
        Qt::SingleShotConnection);
    t.setups.Apply(target);
    QVERIFY(t.WaitEnded(1));
    QVERIFY2(t.LastEnd() == end, qPrintable(t.LastText()));
    QVERIFY(t.unit.WaitDrained(Long));
    QCOMPARE(t.unit.Image()[std::size_t(StudentFlag(changed))], 1); // what was done at the unit stays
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

void TestSetupsOverPty::whateverTheUnitDoesEachKeyAtMostOnce_data() {
    QTest::addColumn<sim::Misbehaviour>("how");
    QTest::addColumn<Scene>("scene");

    QTest::newRow("two frames per key") << sim::Misbehaviour{.floodFrames = 2} << Scene::Alone;
    QTest::newRow("three frames per key") << sim::Misbehaviour{.floodFrames = 3} << Scene::Alone;
    QTest::newRow("frames sent unasked") << sim::Misbehaviour{.streamMs = 20} << Scene::Alone;
    QTest::newRow("frames unasked, two per key")
        << sim::Misbehaviour{.floodFrames = 2, .streamMs = 20} << Scene::Alone;
    QTest::newRow("a key lost once") << sim::Misbehaviour{.loseKey = StudentKey(2)} << Scene::Alone;
    QTest::newRow("a unit 0.8 s late") << sim::Misbehaviour{.delayMs = 800} << Scene::Alone;
    QTest::newRow("a unit 1.5 s late") << sim::Misbehaviour{.delayMs = 1500} << Scene::Alone;
    QTest::newRow("the teacher clicks a key the set-up covers")
        << sim::Misbehaviour{.delayMs = 100} << Scene::TeacherClicks;
    QTest::newRow("the teacher clicks, frames unasked, three per key")
        << sim::Misbehaviour{.floodFrames = 3, .streamMs = 20} << Scene::TeacherClicks;
    QTest::newRow("the link down at a timed return") << sim::Misbehaviour{} << Scene::LinkDownAtReturn;
    QTest::newRow("the link down at a timed return, two frames per key")
        << sim::Misbehaviour{.floodFrames = 2} << Scene::LinkDownAtReturn;
}

void TestSetupsOverPty::whateverTheUnitDoesEachKeyAtMostOnce() {
    QFETCH(sim::Misbehaviour, how);
    QFETCH(Scene, scene);

    LessonOverPty t;
    QVERIFY(t.l.ConnectTo(t.unit.Port()));
    t.Start(TStateImage{});
    t.unit.SetMisbehaviour(how);
    const Setup target = Lesson();
    const auto keysBefore = t.unit.Keys().size();
    // The teacher clicks as the set-up's first key goes out; the unit is unplugged as soon as the set-up
    // is in place, well before its time is up.
    if (scene == Scene::TeacherClicks)
        QObject::connect(
            &t.setups, &SetupController::Progress, &t.l.receiver,
            [&t] { t.path.SendCommand(KeyCommandText(TeacherKey), true); }, Qt::SingleShotConnection);
    if (scene == Scene::LinkDownAtReturn) {
        QObject::connect(
            &t.setups, &SetupController::Ended, &t.l.receiver, [&t] { t.unit.Vanish(); },
            Qt::SingleShotConnection);
        t.setups.ApplyFor(target, 3s);
    } else {
        t.setups.Apply(target);
    }
    QVERIFY(t.WaitEnded(1));
    const auto keysSeen = [&] {
        QStringList seen;
        for (int key : t.unit.Keys())
            seen << QString::number(key);
        return seen.join(QLatin1Char(' '));
    };
    QVERIFY2(t.LastEnd() == SetupEnd::Reached, qPrintable(t.LastText() + " keys: " + keysSeen()));

    if (scene == Scene::LinkDownAtReturn) {
        QVERIFY(QTest::qWaitFor([&] { return t.l.link.LinkDown(); }, Long));
        QVERIFY(QTest::qWaitFor([&] { return t.LastProgress().contains("waiting for the control unit"); }, Long));
        QCOMPARE(t.ended.size(), 1); // no "stopped: no connection"
        QVERIFY(t.setups.Busy());
        t.unit.Reopen();
        QVERIFY(t.l.ConnectTo(t.unit.Port()));
        QVERIFY(t.WaitEnded(2)); // the way back, once the unit is there again
        QVERIFY2(t.LastEnd() == SetupEnd::Reached, qPrintable(t.LastText()));
        QVERIFY(!t.setups.Busy());
    }
    QVERIFY(t.unit.WaitDrained(Long));

    // Each key the unit acted on went once; the lost key reached the unit twice, acted on once.
    const auto keys = t.unit.Keys();
    std::map<int, int> received;
    for (auto it = keys.begin() + std::ptrdiff_t(keysBefore); it != keys.end(); ++it)
        if (*it != LinkKeyNumber)
            ++received[*it];
    const bool back = scene == Scene::LinkDownAtReturn;
    for (auto [key, count] : received) {
        const int lost = key == how.loseKey ? 1 : 0;
        QVERIFY2(count - lost == (back ? 2 : 1), qPrintable(QStringLiteral("key %1: %2 times").arg(key).arg(count)));
    }
    if (back) {
        QCOMPARE(t.unit.Image(), TStateImage{}); // back where it began
        return;
    }
    Setup wanted = target;
    if (scene == Scene::TeacherClicks) {
        QCOMPARE(received[TeacherKey], 1);
        QCOMPARE(t.unit.Image()[std::size_t(StudentFlag(9))], 1); // the teacher's click stands
        QVERIFY2(t.LastText().contains("except"), qPrintable(t.LastText()));
        wanted.wanted[std::size_t(StudentFlag(9))].reset();
    }
    QCOMPARE(DifferingFunctions(t.unit.Image(), wanted), 0);
    QCOMPARE(int(received.size()), DifferingFunctions(TStateImage{}, wanted) + (scene == Scene::TeacherClicks));
    QCOMPARE(t.l.view.errorDialogShown, 0);
}

QTEST_GUILESS_MAIN(TestSetupsOverPty)
#include "tst_setups_over_pty.moc"
