/*
 * Runs a SetupController over a real KeyPath against a simulated unit and checks which keys go
 * out, how each set-up ends and what is said. A key passes through the path into UnitBehindLink,
 * which queues frames and a key fate on timers. Frames return to the controller through deliver,
 * fates through the listener given to OnKeyFate. Nothing comes back until the event loop runs, so
 * tests wait with the QTRY macros; a plain comparison after a call checks what that call did at
 * once.
 */
#include "lessonui/KeyPath.h"
#include "lessonui/SetupController.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include "Timeouts.h"
#include "UnitState.h"

#include <QtTest>

using namespace sorvan;
using namespace std::chrono_literals;

namespace {

// The simulated unit's key logic behind a link that answers each key with frames a moment later, as
// the real link delivers them (one event each), and reports each key's fate as its reply watch would.
class UnitBehindLink : public LinkControl {
public:
    std::function<void(const TStateImage&)> deliver;
    std::function<void(std::string_view, KeyFate)> fate;
    sim::UnitState unit;
    QList<int> keys;
    int framesPerKey = 1;
    bool silent = false;      // no frame, and the watch gives the key up
    bool watchSilent = false; // no frame, and no word from the watch either
    int ignoredKey = 0;       // answered, not acted on
    int loseOnce = 0;         // lost the first time, then resent by the watch

    void SendCommand(std::string_view command, bool) override {
        // The key number is the two digits after the two-letter prefix: ST05D ST05U gives 0 * 10 +
        // 5 = 5. The text must have at least four characters.
        const int key = (command[2] - '0') * 10 + (command[3] - '0');
        keys << key;
        // The timers below fire after this call has returned, when the caller's view may no longer
        // point at live text, so they carry a copy.
        const std::string text(command);
        if (watchSilent)
            return;
        if (silent || key == std::exchange(loseOnce, 0)) {
            QTimer::singleShot(5, [this, text, lost = !silent, key] {
                if (lost)
                    Act(key);
                fate(text, lost ? KeyFate::Resent : KeyFate::Unanswered);
            });
            return;
        }
        Act(key);
        // The fate is due at 5 ms and the frames of Act at 1 ms, so the new state is seen before
        // the key is reported as answered.
        QTimer::singleShot(5, [this, text] { fate(text, KeyFate::Answered); });
    }
    // An ignored key still yields its frames, but they show the old state: that is how a key comes
    // to be answered without effect.
    void Act(int key) {
        if (key != ignoredKey)
            unit.PressKey(key);
        // Taken now and captured by value, so a key pressed before the timers fire cannot alter
        // frames already on their way.
        const TStateImage image = unit.Image();
        for (int i = 0; i < framesPerKey; ++i)
            QTimer::singleShot(1, [this, image] { deliver(image); });
    }
    void OnKeyFate(std::function<void(std::string_view, KeyFate)> listener) override { fate = std::move(listener); }
    void SendLinkKey() override {}
    void StartConnect() override {}
    void StartTestSelected() override {}
    std::optional<QStringList> ListSerialPorts() override { return QStringList{}; }
    QString CurrentPort() const override { return {}; }
    void SetCurrentPort(const QString&) override {}
};

Setup Want(std::string name, std::initializer_list<std::pair<int, bool>> wanted) {
    Setup setup;
    setup.name = std::move(name);
    for (auto [flag, on] : wanted)
        setup.wanted[std::size_t(flag)] = on;
    return setup;
}

// The order of the members matters: path is built on link and controller on path, and destruction
// runs the other way round, so the spies and the controller go before what they refer to.
struct Fixture {
    UnitBehindLink link;
    KeyPath path{link};
    SetupController controller{path, [](int key) { return QStringLiteral("Key %1").arg(key); }};
    QSignalSpy ended{&controller, &SetupController::Ended};
    QSignalSpy progress{&controller, &SetupController::Progress};

    Fixture() {
        link.deliver = [this](const TStateImage& image) { controller.OnFrame(image); };
        controller.OnFrame(link.unit.Image()); // the console has seen the unit once
    }
    // Ended carries the text first and the end second. Both readers take the last emission, so a
    // test must know that there has been one.
    SetupEnd LastEnd() const { return ended.last().at(1).value<SetupEnd>(); }
    QString LastText() const { return ended.last().at(0).toString(); }
    QString LastProgress() const { return progress.isEmpty() ? QString() : progress.last().at(0).toString(); }
};

} // namespace

Q_DECLARE_METATYPE(SetupEnd)

class TestSetupController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<SetupEnd>(); }
    void howTheUnitAnswers_data();
    void howTheUnitAnswers();
    void alreadyInPlaceSendsNothing();
    void teachersClickIsNotPressedBack();
    void patienceEndsAWaitNobodyReports();
    void refusesWithoutAUnit();
    void timedSetupReturnsAndCancelReturnsAtOnce();
    void timedReturnWaitsForTheUnit();
    void cancelDropsAReturnWaitingForTheUnit();
};

void TestSetupController::howTheUnitAnswers_data() {
    QTest::addColumn<int>("framesPerKey");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("ignoredKey");
    QTest::addColumn<int>("loseOnce");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<SetupEnd>("end");
    QTest::addColumn<QString>("said");

    const QList<int> all{1, 2, 33};
    QTest::newRow("one frame a key") << 1 << false << 0 << 0 << all << SetupEnd::Reached << "is in place";
    // The two extra frames repeat the same state; they must not make the controller repeat a key
    // or take one as the answer to the next.
    QTest::newRow("three frames a key") << 3 << false << 0 << 0 << all << SetupEnd::Reached << "is in place";
    QTest::newRow("a key lost once and resent by the link")
        << 1 << false << 0 << 2 << all << SetupEnd::Reached << "is in place";
    QTest::newRow("the link gives a key up")
        << 1 << true << 0 << 0 << QList<int>{1} << SetupEnd::FramesStopped << "did not answer the key Key 1 (waited";
    // Key 1 works. Key 2 brings a frame with its flag still off, which ends the set-up before key
    // 33.
    QTest::newRow("a key answered but not acted on")
        << 1 << false << 2 << 0 << QList<int>{1, 2} << SetupEnd::KeyHadNoEffect << "the key Key 2 but did not";
}

void TestSetupController::howTheUnitAnswers() {
    QFETCH(int, framesPerKey);
    QFETCH(bool, silent);
    QFETCH(int, ignoredKey);
    QFETCH(int, loseOnce);
    QFETCH(QList<int>, keys);
    QFETCH(SetupEnd, end);
    QFETCH(QString, said);

    Fixture f;
    f.link.framesPerKey = framesPerKey;
    f.link.silent = silent;
    f.link.ignoredKey = ignoredKey;
    f.link.loseOnce = loseOnce;
    f.controller.Apply(
        Want("Pairs", {{StudentFlag(1), true}, {StudentFlag(2), true}, {StateFlag::PairMode, true}}));
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), end);
    QCOMPARE(f.link.keys, keys);
    QVERIFY2(f.LastText().contains(said), qPrintable(f.LastText()));
    QVERIFY(f.LastText().contains("Pairs"));
    QVERIFY(!f.controller.Busy());
}

void TestSetupController::alreadyInPlaceSendsNothing() {
    Fixture f;
    // The flag is already off on a fresh unit, so the set-up ends inside Apply and the count is
    // compared without running the event loop.
    f.controller.Apply(Want("Quiet", {{StateFlag::Mic, false}}));
    QCOMPARE(f.ended.size(), 1);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QVERIFY(f.link.keys.isEmpty());
    QVERIFY(f.LastText().contains("already"));
}

void TestSetupController::teachersClickIsNotPressedBack() {
    Fixture f;
    sim::UnitState wanted;
    for (int s : {1, 3, 5})
        wanted.PressKey(StudentKey(s));
    f.controller.Apply(CaptureSetup(wanted.Image(), "Three")); // covers every key, student 10 off
    // Goes through the path, not straight to the link, so that the controller hears of it; the
    // progress text is checked before any timer has run.
    f.path.SendCommand(KeyCommandText(StudentKey(10)), true);  // the teacher's click, while the set-up runs
    const QString student10 = QStringLiteral("Key %1").arg(StudentKey(10));
    QVERIFY2(f.LastProgress().contains(student10 + " left as you set it"), qPrintable(f.LastProgress()));
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QVERIFY2(f.LastText().contains("except " + student10), qPrintable(f.LastText()));
    // Student 10 was wanted off, and a second press would turn the flag off again. The one press
    // in the list is the click itself.
    QCOMPARE(f.link.keys.count(StudentKey(10)), 1);
    QCOMPARE(f.link.unit.Image()[std::size_t(StudentFlag(10))], 1);
    // Three keys for students 1, 3 and 5 plus the click.
    QCOMPARE(f.link.keys.size(), 4);
}

void TestSetupController::patienceEndsAWaitNobodyReports() {
    Fixture f;
    // With watchSilent neither a frame nor a fate arrives, so only the controller's own time limit
    // can end the wait.
    f.controller.SetPatience(50ms);
    f.link.watchSilent = true;
    f.controller.Apply(Want("Mic", {{StateFlag::Mic, true}}));
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::FramesStopped);
    QVERIFY(f.LastText().contains("Key 35"));
    QCOMPARE(f.link.keys, QList<int>{35});
}

void TestSetupController::refusesWithoutAUnit() {
    Fixture f;
    f.controller.OnLinkDown(true);
    f.controller.Apply(Want("Mic", {{StateFlag::Mic, true}}));
    QCOMPARE(f.ended.size(), 1);
    QCOMPARE(f.LastEnd(), SetupEnd::LinkDown);
    QVERIFY(f.link.keys.isEmpty());
}

void TestSetupController::timedSetupReturnsAndCancelReturnsAtOnce() {
    Fixture f;
    f.link.unit.PressKey(StudentKey(4));
    f.controller.OnFrame(f.link.unit.Image());
    const TStateImage before = f.link.unit.Image();

    // The set-up turns one flag on and another off, so the way back must undo a change in each
    // direction.
    f.controller.ApplyFor(Want("All ears", {{StateFlag::GroupAll, true}, {StudentFlag(4), false}}), 2s);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QVERIFY(f.controller.TimeLeft().has_value());
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 2, test::Long); // the way back, when the time is up
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.unit.Image(), before);
    QVERIFY(!f.controller.Busy());

    // An hour cannot pass within the test, so the fourth end below can come only from Cancel.
    f.controller.ApplyFor(Want("All ears", {{StateFlag::GroupAll, true}}), 1h);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 3, test::Long);
    f.controller.Cancel();
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 4, test::Long);
    // Cancelling a timed set-up starts the way back early, and that ends as Reached, not
    // Cancelled.
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.unit.Image(), before);
}

void TestSetupController::timedReturnWaitsForTheUnit() {
    Fixture f;
    const TStateImage before = f.link.unit.Image();
    // The unit goes as soon as the set-up is in place, before its second is up.
    QObject::connect(
        &f.controller, &SetupController::Ended, &f.controller, [&f] { f.controller.OnLinkDown(true); },
        Qt::SingleShotConnection);
    // The connection above fires once only: the way back ends with Ended too, and must not take
    // the link down a second time.
    f.controller.ApplyFor(Want("All ears", {{StateFlag::GroupAll, true}}), 1s);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    const auto keys = f.link.keys.size();
    // When the time is up with the link down, the return is put off and reported as progress;
    // Ended does not come and the controller stays busy.
    QTRY_VERIFY_WITH_TIMEOUT(f.LastProgress().contains("waiting for the control unit"), test::Long);
    QCOMPARE(f.ended.size(), 1); // no "stopped: no connection"
    QVERIFY(f.controller.Busy());
    f.controller.OnLinkDown(false);
    QCOMPARE(f.link.keys.size(), keys); // not before a frame shows the unit as it is now
    f.controller.OnFrame(f.link.unit.Image());
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 2, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.unit.Image(), before);
    QVERIFY(!f.controller.Busy());
}

void TestSetupController::cancelDropsAReturnWaitingForTheUnit() {
    Fixture f;
    f.controller.ApplyFor(Want("All ears", {{StateFlag::GroupAll, true}}), 1h);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    f.controller.OnLinkDown(true);
    f.controller.Cancel(); // the time is up at once, and the way back waits for the unit
    QVERIFY(f.controller.Busy());
    QVERIFY(f.LastProgress().contains("waiting for the control unit"));
    f.controller.Cancel(); // and the teacher drops it
    QCOMPARE(f.LastEnd(), SetupEnd::Cancelled);
    QVERIFY(!f.controller.Busy());
    f.controller.OnLinkDown(false);
    f.controller.OnFrame(f.link.unit.Image());
    // The one key is the press that put the set-up in place: after the drop, neither the link nor
    // a new frame revives the return.
    QCOMPARE(f.link.keys.size(), 1);
}

QTEST_GUILESS_MAIN(TestSetupController)
#include "tst_setupcontroller.moc"
