// The state renderer as a pure function: a state image and the plan in, the view out, with no window. What
// a frame shows on the route monitor is read here from the view itself, and a frame is seen to owe
// nothing to the one before it.
#include "console/ConsoleLayout.h"
#include "console/RenderPlan.h"
#include "console/StateRenderer.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <map>

using namespace sorvan;

namespace {

// Flags and the values they hold.
using Flags = QList<QPair<int, int>>;

TStateImage Image(const Flags& flags) {
    TStateImage image{};
    for (const auto& [flag, value] : flags)
        image[std::size_t(flag)] = std::uint8_t(value);
    return image;
}

// The pictures the student and lamp flags drive; every other target of the plan is the route monitor's.
QSet<int> LampPictures(const RenderPlan& plan) {
    QSet<int> lamps;
    for (const FlagStep& step : plan.flagSteps)
        if (step.kind != FlagStep::Kind::None)
            lamps << step.on.index << step.off.index;
    for (const auto* kind : {&plan.evenActive, &plan.evenIdle, &plan.partnerActive, &plan.partnerIdle})
        for (const PictureTarget& picture : *kind)
            lamps << picture.index;
    return lamps;
}

// The route monitor's shown pictures, and its shown labels with the number and left a frame gives them.
QStringList MonitorShown(const StateView& view, const RenderPlan& plan) {
    const QSet<int> lamps = LampPictures(plan);
    QStringList shown;
    for (std::size_t i = 0; i < view.pictures.size(); ++i)
        if (view.pictures[i] == 1 && !lamps.contains(int(i)))
            shown << QString::fromStdString(plan.names.Pictures()[i]);
    for (std::size_t i = 0; i < view.labels.size(); ++i) {
        const LabelView& label = view.labels[i];
        if (label.shown != 1)
            continue;
        QString line = QString::fromStdString(plan.names.Labels()[i]);
        if (label.number != 0)
            line += QStringLiteral("=%1").arg(label.number);
        if (label.left >= 0)
            line += QStringLiteral("@%1").arg(label.left);
        shown << line;
    }
    shown.sort();
    return shown;
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

class TestStateView : public QObject {
    Q_OBJECT
private slots:
    void planNamesOnlyControlsOfTheTables();
    void flagsThatShowNothing();
    void routeMonitor_data();
    void routeMonitor();
    void everyFrameSetsEveryPicture();
    void aFrameOwesNothingToTheOneBefore();
};

// The plan and the control tables name the same things: each picture a picture row, each label a label
// row. Found here without building a window.
void TestStateView::planNamesOnlyControlsOfTheTables() {
    std::map<std::string, ControlKind> kinds;
    for (const ControlRow& row : ConsoleControlRows())
        kinds.emplace(row.name, row.kind);
    const RenderPlan plan = MakeRenderPlan();
    for (const std::string& name : plan.names.Pictures()) {
        QVERIFY2(kinds.count(name), name.c_str());
        QVERIFY2(kinds.at(name) == ControlKind::Picture, name.c_str());
    }
    for (const std::string& name : plan.names.Labels()) {
        QVERIFY2(kinds.count(name), name.c_str());
        QVERIFY2(kinds.at(name) == ControlKind::Label, name.c_str());
    }
}

void TestStateView::flagsThatShowNothing() {
    const RenderPlan plan = MakeRenderPlan();
    QList<int> none;
    for (int flag = 0; flag < int(StateFlagCount); ++flag)
        if (plan.flagSteps[std::size_t(flag)].kind == FlagStep::Kind::None)
            none << flag;
    QCOMPARE(none, (QList<int>{7, 23, 30, 31, 33, 36, 39}));
    // And lighting them changes nothing.
    QCOMPARE(RenderState(Image({{7, 1}, {23, 1}, {30, 1}, {31, 1}, {33, 1}, {36, 1}, {39, 1}}), plan),
             RenderState(Image({}), plan));
}

void TestStateView::routeMonitor_data() {
    using namespace StateFlag;
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<QStringList>("shown");
    const QStringList mediaLabels{"Lab_Media1", "Lab_Media_Play"};
    // The monitor's rules run for each lit flag; with none lit, "Media" and "Play" keep what they showed.
    QTest::newRow("nothing on") << Flags{} << QStringList{};
    QTest::newRow("the teacher speaks to group 1")
        << Flags{{GroupG1, 1}, {Mic, 1}}
        << QStringList{"ik_Group1",       "ik_Group2_Media", "Arow_onlyspeek_Teacher",
                       "ik_Teatcher_Mic", "ik_Teacher",      "Lab_G1",
                       "Lab_G2_Media"} +
               mediaLabels;
    QTest::newRow("student 6 talks with the teacher in pair mode")
        << Flags{{StudentFlag(6), 1}, {PairMode, 1}, {Mic, 1}}
        << QStringList{"ik_Teatcher_sluchawki",
                       "Uczen_1_z_pary_rozmowy_z_teacher",
                       "Uczen_2_z_pary_rozmowy_z_teacher",
                       "Arow_pary_Teatcher",
                       "Uczen_1_z_pary_rec",
                       "Uczen_2_z_pary_rec",
                       "Arow_pary_Media",
                       "Arow_speek_and_slucha_Teacher",
                       "ik_Teatcher_Mic_konv",
                       "ik_Teacher_konw",
                       "ik_Teatcher_Media_Rec",
                       "Number_Student_for_speek_Teacher=6@26",
                       "Number_2zpary_Student_for_speek_Teacher=5@90",
                       "Number_Student_for_speek_Rec=6@18",
                       "Number_2_zpary_Student_for_speek_Rec=5@78"} +
               mediaLabels;
    // The pair lamp needs exactly 1, the monitor's pair any value but 0.
    QTest::newRow("a pair flag of 2 still pairs the monitor")
        << Flags{{StudentFlag(6), 1}, {PairMode, 2}}
        << QStringList{"ik_Teatcher_sluchawki",
                       "Uczen_1_z_pary_rozmowy_z_teacher",
                       "Uczen_2_z_pary_rozmowy_z_teacher",
                       "Arow_pary_Teatcher",
                       "Uczen_1_z_pary_rec",
                       "Uczen_2_z_pary_rec",
                       "Arow_pary_Media",
                       "Arow_onlyslucha_Teacher",
                       "ik_Teacher_konw",
                       "Number_Student_for_speek_Teacher=6@26",
                       "Number_2zpary_Student_for_speek_Teacher=5@90",
                       "Number_Student_for_speek_Rec=6@18",
                       "Number_2_zpary_Student_for_speek_Rec=5@78"} +
               mediaLabels;
    // A two-digit number stands further left; the partner's label moves too, though it stays hidden.
    QTest::newRow("the teacher listens to student 12")
        << Flags{{StudentFlag(12), 1}}
        << QStringList{"ik_Teatcher_sluchawki",
                       "Uczen_1_z_pary_rozmowy_z_teacher",
                       "Uczen_1_z_pary_rec",
                       "Arow_onlyslucha_Teacher",
                       "ik_Teacher_konw",
                       "Number_Student_for_speek_Teacher=12@22",
                       "Number_Student_for_speek_Rec=12@12"} +
               mediaLabels;
    QTest::newRow("the class hears tape 2, the teacher listens in")
        << Flags{{PlayTape2, 1}, {PlayingOn, 1}, {GroupAll, 1}, {Listen, 1}}
        << QStringList{"ik_Media_Play_Tape",
                       "ik_Group1",
                       "ik_Group2",
                       "ik_Group2_Media",
                       "ik_Group1_Media",
                       "Arow_Play_Media",
                       "ik_Teatcher_Media_Play",
                       "Ik_Podsl_Teacher",
                       "Label_All",
                       "Lab_All_Media",
                       "Lab_Media_Play_Tape_Nr=2"};
    QTest::newRow("both tapes chosen: the monitor names tape 2")
        << Flags{{PlayTape1, 1}, {PlayTape2, 1}}
        << QStringList{"ik_Media_Play_Tape", "Lab_Media_Play_Tape_Nr=2"} + mediaLabels;
    QTest::newRow("tape 1 and the PC record")
        << Flags{{RecTape1, 1}, {RecPc, 1}, {RecordingOn, 1}}
        << QStringList{"ik_Media_Rec_Tape", "ik_Media_Rec_PC", "Arow_Rec_Media", "Lab_Media_Rec_Tape_Nr=1"} +
               mediaLabels;
}

void TestStateView::routeMonitor() {
    QFETCH(Flags, flags);
    QFETCH(QStringList, shown);
    const RenderPlan plan = MakeRenderPlan();
    QCOMPARE(MonitorShown(RenderState(Image(flags), plan), plan), Sorted(shown));
}

// Every picture the plan names is shown or hidden by every frame: what a frame leaves never depends on
// what was on screen before. Labels keep their caption and place unless the frame says otherwise.
void TestStateView::everyFrameSetsEveryPicture() {
    const RenderPlan plan = MakeRenderPlan();
    QRandomGenerator random(25);
    for (int frame = 0; frame < 200; ++frame) {
        TStateImage image{};
        for (auto& flag : image)
            flag = std::uint8_t(random.bounded(3));
        const StateView view = RenderState(image, plan);
        for (std::size_t i = 0; i < view.pictures.size(); ++i)
            QVERIFY2(view.pictures[i] != -1, plan.names.Pictures()[i].c_str());
    }
}

// One renderer drawing a stream of images gives each the view a fresh one gives it.
void TestStateView::aFrameOwesNothingToTheOneBefore() {
    const RenderPlan plan = MakeRenderPlan();
    StateRenderer renderer(plan);
    QRandomGenerator random(48);
    for (int frame = 0; frame < 200; ++frame) {
        TStateImage image{};
        for (auto& flag : image)
            flag = std::uint8_t(random.bounded(4) == 0 ? 1 : 0);
        QCOMPARE(renderer.Render(image), RenderState(image, plan));
    }
}

QTEST_GUILESS_MAIN(TestStateView)
#include "tst_state_view.moc"
