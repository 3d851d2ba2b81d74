// Drawing state images on the console: student heads, pair mode, lamps and label colours.
#include "ConsoleTestSupport.h"
#include "console/ConsoleColours.h"
#include "protocol/KeyTable.h"

#include <QRandomGenerator>
#include <QScreen>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// One flag of the state image with the pair of pictures it switches between. The label is the
// caption recoloured along with them, or nullptr when the lamp has none, so it must be tested
// before use.
struct Lamp {
    int flag;
    const char* on;
    const char* off;
    const char* label;
};

// The picture and label names go to the lookups exactly as spelled here, so an uneven pair such as
// "Rec_Ik_ON" and "Rec_ik_OFF" must not be tidied. Flags must stay unique, because lamps() uses
// the flag to tell a lamp from the others.
const Lamp Lamps[] = {
    {6, "G1_ON", "G1_OFF", "G1_Lab"},
    {14, "G_all_ON", "G_all_OFF", "Lab_All"},
    {15, "Beep", "NoBeep", nullptr},
    {22, "G2_ON", "G2_OFF", "G2_Lab"},
    {32, "Paryon", "Paryoff", nullptr},
    {34, "Play_Podsluch_Media_Activ", "Play_Podsluch_Media_NoActiv", nullptr},
    {35, "Microfon_on", "Microfon_off", nullptr},
    {37, "Play_ik_ON", "Play_ik_OFF", nullptr},
    {38, "Rec_Ik_ON", "Rec_ik_OFF", nullptr},
    {40, "RECTape1_Acriv", "RECTape1_NoAcriv", nullptr},
    {41, "Play_PC_Activ", "Play_PC_NoActiv", nullptr},
    {42, "Play_TV_Activ", "Play_TV_NoActiv", nullptr},
    {43, "Rec_PC_Activ", "Rec_PC_NoActiv", nullptr},
    {44, "Play_CD_Activ", "Play_CD_NoActiv", nullptr},
    {45, "RECTape2_Acriv", "RECTape2_NoAcriv", nullptr},
    {46, "Play_Tape2_Activ", "Play_Tape2_NoActiv", nullptr},
    {47, "Play_Tape1_Activ", "Play_Tape1_NoActiv", nullptr},
};

// Every head picture that could stand in a student's place: two names for student 5, four for
// student 6. Comparing the shown ones with a one-element list catches both an empty place and two
// pictures on top of each other.
QStringList StudentPictures(int s) {
    const QString n = QString::number(s);
    QStringList names{"U" + n + "Icoact", "U" + n + "Iconoact"};
    if (s % 2 == 0)
        names << "U" + n + "para_activ"
              << "U" + n + "para_noactiv";
    return names;
}

// The picture a student should show: odd students always the ordinary ones, even ones the kind that
// pair mode selects.
QString ExpectedStudentPicture(int s, bool active, bool pairMode) {
    const QString n = QString::number(s);
    // With pair mode on, active student 6 gives "U6para_activ", while active student 7 falls
    // through to "U7Icoact".
    if (s % 2 == 0 && pairMode)
        return "U" + n + (active ? "para_activ" : "para_noactiv");
    return "U" + n + (active ? "Icoact" : "Iconoact");
}

// Everything the renderers may change, as one comparable text.
QStringList Snapshot(const ConsoleWindow& window) {
    QStringList lines;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A control without a name could not be told from another in the text.
        if (control->objectName().isEmpty())
            continue;
        auto* asLabel = qobject_cast<ConsoleLabel*>(control);
        // isHidden() reads the control's own state. isVisible() would be false for every child
        // here, since most tests never show the window.
        const bool shown = asLabel ? asLabel->IsShown() : !control->isHidden();
        QString line = control->objectName() + (shown ? " shown" : " hidden");
        // Labels add caption, colour and left edge, so a label that was only recoloured or moved
        // still makes two snapshots differ.
        if (auto* label = qobject_cast<ConsoleLabel*>(control))
            line +=
                QStringLiteral(" '%1' %2 x%3").arg(label->text(), label->TextColour().name()).arg(label->x());
        lines << line;
    }
    // Pictures come from the window's own list with their shown state, apart from the child
    // widgets walked above.
    for (const ConsolePicture& picture : window.Pictures())
        lines << picture.name + (picture.shown ? " shown" : " hidden");
    // Sorting keeps the order in which controls are found from mattering when two windows are
    // compared.
    lines.sort();
    return lines;
}

} // namespace

class TestStateRenderer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void allOff();
    void unusedFlagsShowNothing();
    void students_data();
    void students();
    void pairModeOffAgainInTheNextFrame();
    void lamps_data();
    void lamps();
    void onlyExactlyOneCountsAsOn();
    void everyFrameLeavesOnePictureInEachPlace();
    void framesArriveThroughApplyStatusFrame();
    void paintedFramesLookAsAWholePaint_data();
    void paintedFramesLookAsAWholePaint();

private:
    // Declared before the window, which is built on a reference to it, so that members destroyed
    // in reverse order also let the window go first.
    std::unique_ptr<FakeLinkControl> link_;
    std::unique_ptr<ConsoleWindow> window_;
};

// Qt Test calls this before each test function and again for each data row, so no row sees the
// pictures left by another.
void TestStateRenderer::init() {
    link_ = std::make_unique<FakeLinkControl>();
    window_ = std::make_unique<ConsoleWindow>(*link_);
}

void TestStateRenderer::cleanup() {
    // The window goes first because it was constructed with *link_.
    window_.reset();
    link_.reset();
}

void TestStateRenderer::allOff() {
    window_->RenderState(Image({}));
    const ConsoleWindow& w = *window_;
    for (int s = 1; s <= StudentCount; ++s) {
        // Pair mode is off in this frame, so even students too must show the ordinary idle head:
        // of student 6's four pictures, just "U6Iconoact".
        QCOMPARE(ShownAmong(w, StudentPictures(s)), QStringList{ExpectedStudentPicture(s, false, false)});
        QCOMPARE(TextColour(w, "S" + QString::number(s)), ConsoleColours::InactiveCaptionText);
    }
    for (const Lamp& lamp : Lamps) {
        QVERIFY2(!Shown(w, lamp.on), lamp.on);
        QVERIFY2(Shown(w, lamp.off), lamp.off);
        if (lamp.label)
            QCOMPARE(TextColour(w, lamp.label), ConsoleColours::InactiveCaptionText);
    }
    // Labels that are never recoloured.
    for (const char* fixed : {"Pair", "Teatcher", "Media_rec", "Media_play"})
        QCOMPARE(TextColour(w, fixed), ConsoleColours::GrayText);
}

void TestStateRenderer::unusedFlagsShowNothing() {
    window_->RenderState(Image({}));
    const QStringList allOff = Snapshot(*window_);
    // A second window, so that both snapshots follow exactly one frame on a new window and can
    // differ only through the flags lit.
    FakeLinkControl otherLink;
    ConsoleWindow other(otherLink);
    other.RenderState(Image({7, 23, 30, 31, 33, 36, 39}));
    QCOMPARE(Snapshot(other), allOff);
}

void TestStateRenderer::students_data() {
    QTest::addColumn<QList<int>>("students");
    QTest::addColumn<bool>("pairMode");
    QTest::newRow("pair mode, nobody") << QList<int>{} << true;
    QTest::newRow("pair mode, student 6") << QList<int>{6} << true;
    QTest::newRow("student 6 alone") << QList<int>{6} << false;
    QTest::newRow("both ends of both groups") << QList<int>{1, 2, 12, 13, 23, 24} << false;
    // Students 12 and 14 are the ones to watch: 12 must show "U12para_activ" and the unlit 14
    // "U14para_noactiv", while 11 and 13 keep their ordinary active heads.
    QTest::newRow("pair mode, a pair and a half") << QList<int>{11, 12, 13} << true;
    QList<int> everyone;
    for (int s = 1; s <= StudentCount; ++s)
        everyone << s;
    QTest::newRow("pair mode, everyone") << everyone << true;
    QTest::newRow("everyone") << everyone << false;
}

void TestStateRenderer::students() {
    QFETCH(QList<int>, students);
    QFETCH(bool, pairMode);
    TStateImage image = Image({});
    // StudentFlag() is needed because the index is not simply s - 1: student 6 has flag 5, but
    // flag 6 is the lamp of G1.
    for (int s : students)
        image[std::size_t(StudentFlag(s))] = 1;
    image[32] = pairMode ? 1 : 0;
    window_->RenderState(image);

    // All students are checked, not just the lit ones, so a flag that lights the wrong head is
    // caught as well.
    for (int s = 1; s <= StudentCount; ++s) {
        const bool active = students.contains(s);
        QCOMPARE(ShownAmong(*window_, StudentPictures(s)),
                 QStringList{ExpectedStudentPicture(s, active, pairMode)});
        QCOMPARE(TextColour(*window_, "S" + QString::number(s)),
                 active ? ConsoleColours::Navy : ConsoleColours::InactiveCaptionText);
    }
    QCOMPARE(Shown(*window_, "Paryon"), pairMode);
    QCOMPARE(Shown(*window_, "Paryoff"), !pairMode);
}

void TestStateRenderer::pairModeOffAgainInTheNextFrame() {
    window_->RenderState(Image({5, 32}));
    QVERIFY(Shown(*window_, "U6para_activ"));
    // Flag 5 stays lit while flag 32 goes out, so student 6 must change from "U6para_activ" to
    // "U6Icoact" and the other even students to their ordinary idle heads. Odd students have no
    // partner pictures to leave behind.
    window_->RenderState(Image({5}));
    for (int s = 2; s <= StudentCount; s += 2)
        QCOMPARE(ShownAmong(*window_, StudentPictures(s)),
                 QStringList{ExpectedStudentPicture(s, s == 6, false)});
}

// The rows are named after the lit picture. A missing label travels as an empty string, which
// lamps() takes to mean there is no caption to check.
void TestStateRenderer::lamps_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("label");
    for (const Lamp& lamp : Lamps)
        QTest::newRow(lamp.on) << lamp.flag << QString::fromLatin1(lamp.on) << QString::fromLatin1(lamp.off)
                               << QString::fromLatin1(lamp.label ? lamp.label : "");
}

void TestStateRenderer::lamps() {
    QFETCH(int, flag);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(QString, label);
    window_->RenderState(Image({flag}));
    QVERIFY(Shown(*window_, on));
    QVERIFY(!Shown(*window_, off));
    if (!label.isEmpty())
        QCOMPARE(TextColour(*window_, label), ConsoleColours::Navy);
    // Every other lamp is off.
    for (const Lamp& other : Lamps) {
        // The lamp under test was checked above and is the one that may be lit.
        if (other.flag == flag)
            continue;
        QVERIFY2(!Shown(*window_, other.on), other.on);
        QVERIFY2(Shown(*window_, other.off), other.off);
    }
    // The same window gets an empty frame, to see the lit picture replaced and not just the first
    // drawing come out right.
    window_->RenderState(Image({}));
    QVERIFY(!Shown(*window_, on));
    QVERIFY(Shown(*window_, off));
}

void TestStateRenderer::onlyExactlyOneCountsAsOn() {
    TStateImage image = Image({});
    // Values that a plain non-zero test would take as lit.
    image[0] = 2;    // student 1
    image[15] = 2;   // beep
    image[6] = 0xFF; // G1
    window_->RenderState(image);
    QVERIFY(Shown(*window_, "U1Iconoact"));
    QVERIFY(!Shown(*window_, "U1Icoact"));
    QCOMPARE(TextColour(*window_, "S1"), ConsoleColours::InactiveCaptionText);
    QVERIFY(Shown(*window_, "NoBeep"));
    QVERIFY(Shown(*window_, "G1_OFF"));
    QVERIFY(!Shown(*window_, "ik_Group1"));

    // The pair lamp reads "exactly 1", but the heads follow any non-zero pair flag.
    image = Image({});
    image[32] = 2;
    window_->RenderState(image);
    QVERIFY(Shown(*window_, "Paryoff"));
    QVERIFY(Shown(*window_, "U2para_noactiv"));
    QVERIFY(!Shown(*window_, "U2Iconoact"));
}

void TestStateRenderer::everyFrameLeavesOnePictureInEachPlace() {
    // The fixed seed repeats the same frames on every run, so a failure can be reproduced.
    QRandomGenerator random(20261216);
    for (int frame = 0; frame < 300; ++frame) {
        TStateImage image{};
        for (auto& flag : image)
            flag = random.bounded(2);
        // One window takes all 300 frames, so a picture left over from an earlier frame shows up
        // as a second one in its place.
        window_->RenderState(image);
        const bool pairMode = image[32] != 0;
        for (int s = 1; s <= StudentCount; ++s) {
            const bool active = image[std::size_t(StudentFlag(s))] == 1;
            QCOMPARE(ShownAmong(*window_, StudentPictures(s)),
                     QStringList{ExpectedStudentPicture(s, active, pairMode)});
        }
        for (const Lamp& lamp : Lamps) {
            const bool on = image[std::size_t(lamp.flag)] == 1;
            QCOMPARE(Shown(*window_, lamp.on), on);
            QCOMPARE(Shown(*window_, lamp.off), !on);
        }
    }
}

void TestStateRenderer::framesArriveThroughApplyStatusFrame() {
    // Before any frame, student 6's active partner picture is shown (covered); the first frame, even an
    // empty text, is rendered and hides it.
    QVERIFY(Shown(*window_, "U6para_activ"));
    window_->ApplyStatusFrame("");
    QVERIFY(!Shown(*window_, "U6para_activ"));
    QCOMPARE(TextColour(*window_, "S6"), ConsoleColours::InactiveCaptionText);

    window_->ApplyStatusFrame(SampleStatusFrame);
    // Flag 7 drives nothing on the console, so it is read from the state image.
    QCOMPARE(window_->StateImage()[7], 1);
    QVERIFY(Shown(*window_, "Beep"));
    QVERIFY(Shown(*window_, "U15Icoact"));
    QVERIFY(Shown(*window_, "G2_ON"));
    QCOMPARE(TextColour(*window_, "G2_Lab"), ConsoleColours::Navy);
    QCOMPARE(Label(*window_, "Number_Student_for_speek_Teacher")->text(), QStringLiteral("15"));

    // A text naming only line 4 leaves the other lines as they were.
    window_->ApplyStatusFrame("L4=01;");
    QVERIFY(Shown(*window_, "Paryon"));
    QVERIFY(Shown(*window_, "U15Icoact"));
    // Student 16's head changes although its own flag did not: a new pair flag redraws the heads
    // of even students.
    QVERIFY(Shown(*window_, "U16para_noactiv"));
}

void TestStateRenderer::paintedFramesLookAsAWholePaint_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("1.5x") << 1.5;
}

// A frame paints only the places it changed. After any run of frames the window must look as it does
// painted whole: a place left unmarked shows a stale lamp, caption or number.
void TestStateRenderer::paintedFramesLookAsAWholePaint() {
    QFETCH(double, scale);
    ConsoleWindow& w = *window_;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize console(675, 450);
    // Only the difference is added, so whatever the window has around the console keeps its size.
    // At 1.5 that is 338 by 225, the width rounded up from 337.5.
    w.resize(w.size() + QSize(qRound(console.width() * (scale - 1)), qRound(console.height() * (scale - 1))));
    QTRY_COMPARE(w.ConsoleScale(), scale);
    QRandomGenerator random(4417);
    TStateImage image{};
    // Frames 1 to 19 are fully random, 20 to 39 change a few flags, and so on in turns of twenty.
    // Of the twelve comparisons, those at 10, 40 and 50 follow random frames, those at 20 and 30
    // small changes.
    for (int frame = 1; frame <= 120; ++frame) {
        // Frames of every flag random, and frames that change one to three flags, as keys do.
        if (frame % 40 < 20) {
            for (auto& flag : image)
                flag = random.bounded(2);
        } else {
            // The same index may be drawn twice and flip back, so a frame may also change nothing.
            for (int n = 1 + int(random.bounded(3)); n > 0; --n)
                image[random.bounded(48)] ^= 1;
        }
        w.RenderState(image);
        // Lets each frame be painted by itself. Otherwise Qt could merge the updates of several
        // frames into one paint and hide a place left unmarked.
        QCoreApplication::processEvents();
        if (frame % 10 != 0)
            continue;
        // What the screen holds after all the partial paints, against a grab() that draws the
        // whole window afresh. Both go to one format because QImage counts images of different
        // formats as unequal.
        const QImage shown =
            w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("frame %1").arg(frame)));
    }
}

// Creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(TestStateRenderer)
#include "tst_state_renderer.moc"
