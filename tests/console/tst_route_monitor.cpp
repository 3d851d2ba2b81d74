// The route monitor: what each state image shows, with captions and places of the number labels.
#include "ConsoleTestSupport.h"
#include "console/ConsolePanel.h"
#include "protocol/KeyTable.h"

using namespace sorvan;
using namespace sorvan::test;

namespace {

// Flags by their meaning, for readable rows.
constexpr int G1 = 6, All = 14, G2 = 22, Pair = 32, Listen = 34, Mic = 35, Playing = 37, Recording = 38;
// Each constant is an index into the state image: frame() writes 1 at image[flag] for every flag a
// row lists.
constexpr int RecTape1 = 40, PlayPc = 41, PlayTv = 42, RecPc = 43, PlayCd = 44, RecTape2 = 45;
constexpr int PlayTape2 = 46, PlayTape1 = 47;
// Gives a student's index in the same image, so rows can mix students with the constants above.
int Student(int s) {
    return StudentFlag(s);
}

// Names listed here are left out of Indicators(), so frame() never compares them;
// fixedLabelsStay() checks them instead.
const QStringList Fixed{"Image19", "Connect_Monitor", "Lab_teacher_monitor", "Label14", "Label15"};
// Kept in sorted order: mediaAndPlayKeepTheirLastVisibility() compares this list with
// ShownAmong()'s result directly, without Sorted().
const QStringList MediaPlay{"Lab_Media1", "Lab_Media_Play"};

// Every indicator of the monitor: its pictures and labels but the fixed ones.
QStringList Indicators(const ConsoleWindow& window) {
    // The names come from the panel itself, not from a list, so an indicator that no row mentions
    // still fails frame() when it shows by mistake.
    QStringList names;
    for (const QString& name : ControlsWithin(window, "Panel7"))
        if (!Fixed.contains(name))
            names << name;
    return names;
}

// "name caption left" for each label to check.
QStringList Numbers(const ConsoleWindow& window, const QStringList& names) {
    // Reads hidden labels as well as shown ones, which hiddenNumbersKeepCaptionAndPlace() relies
    // on. The left position is relative to the label's parent widget.
    QStringList lines;
    for (const QString& name : names) {
        QLabel* label = Label(window, name);
        lines << QStringLiteral("%1 %2 %3").arg(name, label->text()).arg(label->x());
    }
    return lines;
}

// 1 is the student's own number and 2 the partner's, once in the teacher's row and once in the
// recording row. Controls are looked up by these strings, so the differing spellings, "_2zpary_"
// and "_2_zpary_", must stay as they are.
const QString Teacher1 = "Number_Student_for_speek_Teacher";
const QString Teacher2 = "Number_2zpary_Student_for_speek_Teacher";
const QString Rec1 = "Number_Student_for_speek_Rec";
const QString Rec2 = "Number_2_zpary_Student_for_speek_Rec";

} // namespace

class TestRouteMonitor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void mediaAndPlayKeepTheirLastVisibility();
    void hiddenNumbersKeepCaptionAndPlace();
    void fixedLabelsStay();

private:
    // Declared before window_, which is built on a reference to it, so that it is also destroyed
    // after the window.
    std::unique_ptr<FakeLinkControl> link_;
    std::unique_ptr<ConsoleWindow> window_;
};

// Qt Test runs this before every test function and every data row. Each one needs a new window,
// because captions, places and some visibility carry over from frame to frame.
void TestRouteMonitor::init() {
    link_ = std::make_unique<FakeLinkControl>();
    window_ = std::make_unique<ConsoleWindow>(*link_);
}

void TestRouteMonitor::cleanup() {
    window_.reset();
    link_.reset();
}

// The order within "flags" and "shown" has no effect: flags become entries of an image, and
// frame() sorts the names. "shown" must be complete, while "numbers" checks just the labels it
// names, so an empty list checks none.
void TestRouteMonitor::frame_data() {
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QStringList>("shown");
    // Captions and left positions of the labels named, as "name caption left".
    QTest::addColumn<QStringList>("numbers");

    // The teacher's side when a student is on and the mic is off; with the mic on, "conversation"
    // takes its place.
    const QStringList talk{"ik_Teatcher_sluchawki", "Arow_onlyslucha_Teacher", "ik_Teacher_konw"};
    const QStringList one{"Uczen_1_z_pary_rozmowy_z_teacher", Teacher1, "Uczen_1_z_pary_rec", Rec1};
    // Pair mode adds the partner and the pair arrow in both rows to what a single student shows.
    const QStringList pair = one + QStringList{"Uczen_2_z_pary_rozmowy_z_teacher",
                                               Teacher2,
                                               "Arow_pary_Teatcher",
                                               "Uczen_2_z_pary_rec",
                                               Rec2,
                                               "Arow_pary_Media"};
    const QStringList conversation{"ik_Teatcher_sluchawki", "Arow_speek_and_slucha_Teacher",
                                   "ik_Teatcher_Mic_konv", "ik_Teacher_konw", "ik_Teatcher_Media_Rec"};
    // Needs both the mic and a group: the mic alone shows none of these, and a student on as well
    // brings "conversation" instead.
    const QStringList speakToGroups{"Arow_onlyspeek_Teacher", "ik_Teatcher_Mic", "ik_Teacher"};

    // MediaPlay is expected even for an empty image, because frame()'s busy first frame has Listen
    // off and so shows the two labels, and an empty image leaves them as they were.
    QTest::newRow("nothing on") << QList<int>{} << MediaPlay << QStringList{};
    // One digit sits at 26 in the teacher's row and 18 in the recording row; two digits start
    // further left, at 22 and 12.
    QTest::newRow("student 5 alone") << QList<int>{Student(5)} << one + talk + MediaPlay
                                     << QStringList{Teacher1 + " 5 26", Rec1 + " 5 18"};
    // An even student's partner is the one before, 12 with 11; an odd one's is the one after, 9
    // with 10. Partner labels sit at 90 and 78 for one digit, 86 and 72 for two.
    QTest::newRow("student 12 in pair mode")
        << QList<int>{Student(12), Pair} << pair + talk + MediaPlay
        << QStringList{Teacher1 + " 12 22", Rec1 + " 12 12", Teacher2 + " 11 86", Rec2 + " 11 72"};
    QTest::newRow("student 2 in pair mode")
        << QList<int>{Student(2), Pair} << pair + talk + MediaPlay
        << QStringList{Teacher1 + " 2 26", Rec1 + " 2 18", Teacher2 + " 1 90", Rec2 + " 1 78"};
    // The one- and two-digit boundary, on both sides of a pair.
    QTest::newRow("student 9 in pair mode")
        << QList<int>{Student(9), Pair} << pair + talk + MediaPlay
        << QStringList{Teacher1 + " 9 26", Rec1 + " 9 18", Teacher2 + " 10 86", Rec2 + " 10 72"};
    // Each label is placed by its own digit count, not by its partner's: 10 moves left to 22 while
    // 9 stays at 90.
    QTest::newRow("student 10 in pair mode")
        << QList<int>{Student(10), Pair} << pair + talk + MediaPlay
        << QStringList{Teacher1 + " 10 22", Rec1 + " 10 12", Teacher2 + " 9 90", Rec2 + " 9 78"};
    // "Last" means the highest number, not the order in the list, which the image does not keep.
    QTest::newRow("students 3 and 17: the last one shows")
        << QList<int>{Student(3), Student(17)} << one + talk + MediaPlay
        << QStringList{Teacher1 + " 17 22", Rec1 + " 17 12"};
    QTest::newRow("both of a pair in pair mode: the even one first")
        << QList<int>{Student(3), Student(4), Pair} << pair + talk + MediaPlay
        << QStringList{Teacher1 + " 4 26", Teacher2 + " 3 90"};
    // Student 9 is dropped altogether, and 23 appears as the partner of 24 though its own flag is
    // off.
    QTest::newRow("student 24 and student 9 in pair mode")
        << QList<int>{Student(9), Student(24), Pair} << pair + talk + MediaPlay
        << QStringList{Teacher1 + " 24 22", Rec1 + " 24 12", Teacher2 + " 23 86", Rec2 + " 23 72"};
    // The group chosen shows in the teacher's row and the other group in the media row.
    QTest::newRow("G1: crossed rows")
        << QList<int>{G1} << QStringList{"ik_Group1", "Lab_G1", "ik_Group2_Media", "Lab_G2_Media"} + MediaPlay
        << QStringList{};
    QTest::newRow("G2: crossed rows")
        << QList<int>{G2} << QStringList{"ik_Group2", "Lab_G2", "ik_Group1_Media", "Lab_G1_Media"} + MediaPlay
        << QStringList{};
    // One shared label per row replaces the separate G1 and G2 labels.
    QTest::newRow("All: both groups in both rows")
        << QList<int>{All}
        << QStringList{"ik_Group1",       "ik_Group2",       "Label_All",
                       "ik_Group1_Media", "ik_Group2_Media", "Lab_All_Media"} +
               MediaPlay
        << QStringList{"Label_All All 51", "Lab_All_Media All 59"};
    QTest::newRow("mic and G1: the teacher speaks to the group")
        << QList<int>{Mic, G1}
        << QStringList{"ik_Group1", "Lab_G1", "ik_Group2_Media", "Lab_G2_Media"} + speakToGroups + MediaPlay
        << QStringList{"Lab_G1 G1 33", "Lab_G2_Media G2 77"};
    QTest::newRow("mic, G1 and student 5: a conversation instead")
        << QList<int>{Mic, G1, Student(5)}
        << QStringList{"ik_Group1", "Lab_G1", "ik_Group2_Media", "Lab_G2_Media"} + one + conversation +
               MediaPlay
        << QStringList{Teacher1 + " 5 26"};
    QTest::newRow("mic alone") << QList<int>{Mic} << MediaPlay << QStringList{};
    // The one row without MediaPlay: listening hides both labels.
    QTest::newRow("teacher listens to the media")
        << QList<int>{Listen} << QStringList{"ik_Teatcher_Media_Play", "Ik_Podsl_Teacher"} << QStringList{};
    // Both tapes share one picture and one number label, so only one number can show, and tape 2
    // wins.
    QTest::newRow("both tapes playing: one picture, number 2")
        << QList<int>{PlayTape1, PlayTape2}
        << QStringList{"ik_Media_Play_Tape", "Lab_Media_Play_Tape_Nr"} + MediaPlay
        << QStringList{"Lab_Media_Play_Tape_Nr 2 14"};
    QTest::newRow("tape 1 playing") << QList<int>{PlayTape1}
                                    << QStringList{"ik_Media_Play_Tape", "Lab_Media_Play_Tape_Nr"} + MediaPlay
                                    << QStringList{"Lab_Media_Play_Tape_Nr 1 14"};
    // The arrow comes from Playing, not from the players: tape 1 alone, in the row above, shows
    // none.
    QTest::newRow("every player and playing on")
        << QList<int>{PlayPc, PlayTv, PlayCd, PlayTape1, Playing}
        << QStringList{"ik_Media_Play_PC",   "ik_Media_Play_TV",       "ik_Media_Play_CD",
                       "ik_Media_Play_Tape", "Lab_Media_Play_Tape_Nr", "Arow_Play_Media"} +
               MediaPlay
        << QStringList{"Lab_Media_Play_Tape_Nr 1 14"};
    // The recording arrow likewise depends on its own flag, with or without a target.
    QTest::newRow("recording on without a target")
        << QList<int>{Recording} << QStringList{"Arow_Rec_Media"} + MediaPlay << QStringList{};
    QTest::newRow("both tapes and the PC record")
        << QList<int>{RecTape1, RecTape2, RecPc, Recording}
        << QStringList{"ik_Media_Rec_Tape", "Lab_Media_Rec_Tape_Nr", "ik_Media_Rec_PC", "Arow_Rec_Media"} +
               MediaPlay
        << QStringList{"Lab_Media_Rec_Tape_Nr 2 14"};
    QTest::newRow("tape 1 records") << QList<int>{RecTape1}
                                    << QStringList{"ik_Media_Rec_Tape", "Lab_Media_Rec_Tape_Nr"} + MediaPlay
                                    << QStringList{"Lab_Media_Rec_Tape_Nr 1 14"};
    QTest::newRow("beep and the pair lamp alone still call the monitor")
        << QList<int>{15, Pair} << MediaPlay << QStringList{};
}

void TestRouteMonitor::frame() {
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, numbers);
    // A busy frame first, so that every row also shows that the clearing hides what the last frame showed.
    window_->RenderState(Image({Student(1), Student(24), G1, G2, All, Pair, Mic, Playing, Recording, RecTape1,
                                PlayPc, PlayTv, RecPc, PlayCd, RecTape2, PlayTape2, PlayTape1}));
    TStateImage image = Image({});
    for (int flag : flags)
        image[std::size_t(flag)] = 1;
    window_->RenderState(image);
    // Compares the whole set, so a missing indicator and a surplus one both fail.
    QCOMPARE(ShownAmong(*window_, Indicators(*window_)), Sorted(shown));
    // The label name is cut at the first space of each line, so the names must not contain spaces.
    QStringList names;
    for (const QString& line : numbers)
        names << line.section(' ', 0, 0);
    QCOMPARE(Numbers(*window_, names), numbers);
}

// The steps build on each other: each checks what the frame before left behind, so their order
// matters.
void TestRouteMonitor::mediaAndPlayKeepTheirLastVisibility() {
    const auto mediaPlayShown = [this] { return ShownAmong(*window_, MediaPlay); };
    QCOMPARE(mediaPlayShown(), MediaPlay); // before any frame
    window_->RenderState(Image({Listen}));
    QVERIFY(mediaPlayShown().isEmpty());
    // No flag with a monitor call: nothing sets them, they stay hidden.
    window_->RenderState(Image({}));
    QVERIFY(mediaPlayShown().isEmpty());
    window_->RenderState(Image({7, 23, 30, 31, 33, 36, 39}));
    QVERIFY(mediaPlayShown().isEmpty());
    // Any call with the listening flag off shows them again, and then they stay.
    window_->RenderState(Image({Mic}));
    QCOMPARE(mediaPlayShown(), MediaPlay);
    // The same empty image that kept the labels hidden above now keeps them shown.
    window_->RenderState(Image({}));
    QCOMPARE(mediaPlayShown(), MediaPlay);
}

void TestRouteMonitor::hiddenNumbersKeepCaptionAndPlace() {
    window_->RenderState(Image({Student(7), Pair}));
    // Taken while the caption is "7"; the later frame with 19 resizes the same label.
    const int oneDigitWidth = Label(*window_, Teacher1)->width();
    window_->RenderState(Image({}));
    QVERIFY(!Shown(*window_, Teacher1));
    QCOMPARE(Numbers(*window_, {Teacher1, Teacher2, Rec1, Rec2}),
             (QStringList{Teacher1 + " 7 26", Teacher2 + " 8 90", Rec1 + " 7 18", Rec2 + " 8 78"}));
    // Without pair mode the partner labels are placed but neither shown nor renamed.
    window_->RenderState(Image({Student(19)}));
    // Partner 8 is the old caption, yet 86 is the two-digit place: the label was placed for 20,
    // the partner of 19, without being renamed.
    QCOMPARE(Numbers(*window_, {Teacher1, Teacher2}), (QStringList{Teacher1 + " 19 22", Teacher2 + " 8 86"}));
    QVERIFY(!Shown(*window_, Teacher2));
    // A label is sized to its caption.
    QVERIFY(Label(*window_, Teacher1)->width() > oneDigitWidth);
    QCOMPARE(Label(*window_, Teacher1)->size(), Label(*window_, Teacher1)->sizeHint());
}

void TestRouteMonitor::fixedLabelsStay() {
    // Turns on flags from every part of the monitor, so that the empty frame after it has much to
    // clear; the fixed labels must survive that clearing.
    window_->RenderState(Image({Student(1), G1, Mic, Listen, PlayTape1, RecTape2, Playing, Recording}));
    window_->RenderState(Image({}));
    for (const QString& name : Fixed)
        QVERIFY2(Shown(*window_, name), qPrintable(name));
}

QTEST_MAIN(TestRouteMonitor)
#include "tst_route_monitor.moc"
