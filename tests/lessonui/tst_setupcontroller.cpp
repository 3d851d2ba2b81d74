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

// The simulated unit's key logic behind a link that answers each key with one frame, a moment later,
// as the real link delivers frames: one event each.
class UnitBehindLink : public LinkControl {
public:
    std::function<void(const TStateImage&)> deliver;
    sim::UnitState unit;
    QList<int> keys;
    bool silent = false;

    void SendCommand(std::string_view command, bool) override {
        const int key = (command[2] - '0') * 10 + (command[3] - '0');
        keys << key;
        if (silent)
            return;
        unit.PressKey(key);
        const TStateImage image = unit.Image();
        QTimer::singleShot(1, [this, image] { deliver(image); });
    }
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

struct Fixture {
    UnitBehindLink link;
    KeyPath path{link};
    SetupController controller{path, [](int key) { return QStringLiteral("Key %1").arg(key); }};
    QSignalSpy ended{&controller, &SetupController::Ended};

    Fixture() {
        link.deliver = [this](const TStateImage& image) { controller.OnFrame(image); };
        controller.OnFrame(link.unit.Image()); // the console has seen the unit once
    }
    SetupEnd LastEnd() const { return ended.last().at(1).value<SetupEnd>(); }
    QString LastText() const { return ended.last().at(0).toString(); }
};

} // namespace

class TestSetupController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<SetupEnd>(); }
    void reachesTheSetupKeyByKey();
    void alreadyInPlaceSendsNothing();
    void teachersClickMeanwhileIsActedOnOnce();
    void stopsWhenTheUnitStopsAnswering();
    void refusesWithoutAUnit();
    void timedSetupReturnsAndCancelReturnsAtOnce();
};

void TestSetupController::reachesTheSetupKeyByKey() {
    Fixture f;
    f.controller.Apply(
        Want("Pairs", {{StudentFlag(1), true}, {StudentFlag(2), true}, {StateFlag::PairMode, true}}));
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.keys, (QList<int>{1, 2, 33}));
    QVERIFY(f.LastText().contains("Pairs"));
    QVERIFY(!f.controller.Busy());
}

void TestSetupController::alreadyInPlaceSendsNothing() {
    Fixture f;
    f.controller.Apply(Want("Quiet", {{StateFlag::Mic, false}}));
    QCOMPARE(f.ended.size(), 1);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QVERIFY(f.link.keys.isEmpty());
    QVERIFY(f.LastText().contains("already"));
}

void TestSetupController::teachersClickMeanwhileIsActedOnOnce() {
    Fixture f;
    f.controller.Apply(
        Want("Three", {{StudentFlag(1), true}, {StudentFlag(3), true}, {StudentFlag(5), true}}));
    f.path.SendCommand(KeyCommandText(StudentKey(10)), true); // the teacher's click, while the set-up runs
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.keys.count(StudentKey(10)), 1);
    QCOMPARE(f.link.unit.Image()[std::size_t(StudentFlag(10))], 1);
    QCOMPARE(f.link.keys.size(), 4);
}

void TestSetupController::stopsWhenTheUnitStopsAnswering() {
    Fixture f;
    f.controller.SetAnswerTimeout(50ms);
    f.link.silent = true;
    f.controller.Apply(Want("Mic", {{StateFlag::Mic, true}}));
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::FramesStopped);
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

    f.controller.ApplyFor(Want("All ears", {{StateFlag::GroupAll, true}, {StudentFlag(4), false}}), 2s);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 1, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QVERIFY(f.controller.TimeLeft().has_value());
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 2, test::Long); // the way back, when the time is up
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.unit.Image(), before);
    QVERIFY(!f.controller.Busy());

    f.controller.ApplyFor(Want("All ears", {{StateFlag::GroupAll, true}}), 1h);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 3, test::Long);
    f.controller.Cancel();
    QTRY_COMPARE_WITH_TIMEOUT(f.ended.size(), 4, test::Long);
    QCOMPARE(f.LastEnd(), SetupEnd::Reached);
    QCOMPARE(f.link.unit.Image(), before);
}

QTEST_GUILESS_MAIN(TestSetupController)
#include "tst_setupcontroller.moc"
