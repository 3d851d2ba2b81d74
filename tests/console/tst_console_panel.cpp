// The main window as built: its control tree, its first look, its keys, menu and status bar.
#include "ConsoleTestSupport.h"
#include "console/Bevel.h"
#include "console/ConsoleColours.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsolePanel.h"
#include "console/ConsolePicture.h"
#include "console/ConsoleStatusBar.h"
#include "console/KeySpokenNames.h"
#include "console/LessonBanner.h"
#include "console/LinkDownVeil.h"
#include "console/ViewCommitter.h"
#include "fonts/EmbeddedFont.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// A control's or picture's designed place: relative to the inside of its parent panel's border.
QRect DesignedPlace(const ConsoleWindow& window, const QString& name) {
    if (const ConsolePicture* picture = window.Picture(name))
        return picture->Rect().translated(-picture->panel->ChildOrigin());
    QWidget* control = Control(window, name);
    QPoint origin;
    if (auto* panel = qobject_cast<ConsolePanel*>(control->parentWidget()))
        origin = panel->ChildOrigin();
    return control->geometry().translated(-origin);
}

// Where a control lies among those of its parent, from the lowest: a panel paints its pictures below its
// child widgets, and a picture layer paints its own above the widgets created before it.
std::pair<qsizetype, qsizetype> DrawingRank(const ConsoleWindow& window, const QString& name) {
    if (const ConsolePicture* picture = window.Picture(name)) {
        const std::vector<ConsolePicture*>& all = picture->panel->Pictures();
        const qsizetype index = std::find(all.begin(), all.end(), picture) - all.begin();
        if (picture->host == picture->panel)
            return {-1, index};
        return {picture->panel->children().indexOf(picture->host), index};
    }
    QWidget* control = Control(window, name);
    return {control->parentWidget()->children().indexOf(control), 0};
}

// A click on a picture as on a widget of its own: the press and release go to its panel, at its middle.
void ClickPicture(const ConsoleWindow& window, const QString& name) {
    const ConsolePicture* picture = PictureOf(window, name);
    QTest::mouseClick(picture->panel, Qt::LeftButton, {}, picture->Rect().center());
}

// Every key of the window: its control, key number and hint.
struct KeyRow {
    QString control;
    int number;
    QString hint;
};

QList<KeyRow> Keys() {
    QList<KeyRow> keys;
    for (int s = 1; s <= 24; ++s) {
        // Keys 1-6, 9-14, 17-22 and 25-30: two key numbers skipped after every six students.
        const int number = s + 2 * ((s - 1) / 6);
        keys.append({"Key_S" + QString::number(s), number, "Student " + QString::number(s)});
    }
    keys.append({
        {"Key_G1", 7, "Set Group G1"},
        {"Key_Gr_All", 15, "Set Group All"},
        {"Key_Beep", 16, "Beep Key for Teacher"},
        {"Key_G2", 23, "Set Group G2"},
        {"Key_Pair", 33, "Set Pair"},
        {"Key_Mic", 35, "Mic ON/OFF Teacher"},
        {"Key_Podsl", 36, "Play Media only Teacher"},
        {"Key_ON_OFF_Play", 38, "ON/OFF Selected Player"},
        {"Key_ON_OFF_REC", 39, "ON/OFF Selected Recorder"},
        {"Key_Play_Tape1", 41, "Tape Player 1"},
        {"Key_Play_CD", 42, "CD Player"},
        {"Key_Play_PC", 43, "PC Player"},
        {"Key_Play_Tape2", 44, "Tape Player 2"},
        {"Key_Play_TV", 45, "TV/Video Player"},
        {"Key_Rec_Tape1", 46, "Tape Recorder 1"},
        {"Key_Rec_PC", 47, "PC Recorder"},
        {"Key_Rec_Tape2", 48, "Tape Recorder 2"},
    });
    return keys;
}

QByteArray Command(int number) {
    return QStringLiteral("ST%1D ST%1U").arg(number, 2, 10, QChar('0')).toLatin1();
}

} // namespace

class TestConsolePanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlTree_data();
    void controlTree();
    void labels_data();
    void labels();
    void drawingOrder_data();
    void drawingOrder();
    void firstLook();
    void everyKeyIsAFlatKeyWithItsHint();
    void pictureHints();
    void onlyTheTopmostShownPictureIsDrawn_data();
    void onlyTheTopmostShownPictureIsDrawn();
    void accessibleNamesFromHints();

    void keyClickSendsItsCommandOnce_data();
    void keyClickSendsItsCommandOnce();
    void studentOnePicturesSendKeyOne();
    void otherPicturesSendNothing();
    void twoClicksSendTwiceAndChangeNothing();
    void tabAndArrowsGoThroughTheKeysInReadingOrder();
    void spaceAndEnterPressTheFocusedKey();
    void keysAreCheckedAsTheirLamps();
    void veilIsAnAlertThatSaysWhatToDo();
    void routeMonitorIsReadAsItShows_data();
    void routeMonitorIsReadAsItShows();
    void seatNamesInTheStudentKeys();
    void lessonLineFitsAndStopsAreRed();

    void windowFrame();
    void consoleScalesAsOnePicture();
    void menu();
    void statusBar();
    void statusLineKeepsItsEvent_data();
    void statusLineKeepsItsEvent();
    void firstShownOnce();
    void bevelEdgeAsItsFourLines_data();
    void bevelEdgeAsItsFourLines();

private:
    std::unique_ptr<FakeLinkControl> link_;
    std::unique_ptr<ConsoleWindow> window_;
};

void TestConsolePanel::init() {
    link_ = std::make_unique<FakeLinkControl>();
    window_ = std::make_unique<ConsoleWindow>(*link_);
}

void TestConsolePanel::cleanup() {
    window_.reset();
    link_.reset();
}

void TestConsolePanel::controlTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");

    const auto row = [](const char* name, const char* parent, QRect place) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << place;
    };
    row("Panel1", "ClientArea", {0, 0, 681, 449});
    row("Panel16", "ClientArea", {449, 224, 66, 65});
    row("Panel17", "ClientArea", {520, 224, 147, 65});
    row("Panel6", "Panel1", {8, 8, 426, 281});
    row("Panel2", "Panel1", {16, 16, 353, 129});
    row("Panel3", "Panel1", {16, 152, 353, 129});
    row("Panel4", "Panel1", {448, 8, 105, 201});
    row("Panel5", "Panel1", {560, 8, 105, 201});
    row("Panel7", "Panel1", {8, 296, 657, 145});
    row("G_all_ON", "Panel6", {368, 64, 50, 145});
    row("Key_Gr_All", "Panel6", {368, 8, 49, 265});
    row("G1_OFF", "Panel2", {304, 8, 32, 105});
    row("Key_G1", "Panel2", {296, 8, 45, 105});
    row("Key_G2", "Panel3", {296, 8, 45, 105});
    row("P1", "Panel2", {8, 8, 89, 49});
    row("P5", "Panel2", {104, 64, 89, 49});
    row("P7", "Panel3", {8, 8, 89, 49});
    row("P12", "Panel3", {200, 64, 89, 49});
    row("U1Icoact", "P1", {5, 7, 32, 32});
    row("U10para_activ", "P5", {45, 7, 32, 32});
    row("U23Iconoact", "P12", {5, 7, 32, 32});
    row("U24para_noactiv", "P12", {45, 7, 32, 32});
    row("Key_S1", "P1", {4, 3, 34, 40});
    row("Key_S10", "P5", {44, 3, 34, 40});
    row("Key_S13", "P7", {5, 3, 32, 40});
    row("Key_S24", "P12", {45, 3, 32, 40});
    row("RECTape1_Acriv", "Panel4", {16, 24, 32, 32});
    row("Rec_Ik_ON", "Panel4", {37, 160, 32, 32});
    row("Key_Rec_Tape1", "Panel4", {14, 23, 36, 36});
    row("Key_ON_OFF_REC", "Panel4", {16, 160, 75, 32});
    row("Play_PC_NoActiv", "Panel5", {16, 104, 32, 32});
    row("Play_ik_OFF", "Panel5", {40, 160, 32, 32});
    row("Key_Play_TV", "Panel5", {54, 62, 36, 36});
    row("Paryon", "Panel16", {16, 20, 32, 32});
    row("Key_Pair", "Panel16", {14, 18, 36, 36});
    row("Play_Podsluch_Media_Activ", "Panel17", {56, 21, 32, 32});
    row("Key_Beep", "Panel17", {6, 18, 36, 36});
    row("Arow_onlyspeek_Teacher", "Panel7", {469, 79, 32, 32});
    row("Image19", "Panel7", {324, 16, 10, 100});
    row("Panel9", "Panel7", {344, 8, 121, 113});
    row("Panel8", "Panel7", {504, 8, 137, 113});
    row("Panel10", "Panel7", {16, 8, 137, 113});
    row("Panel11", "Panel7", {192, 8, 121, 113});
    row("Uczen_2_z_pary_rozmowy_z_teacher", "Panel9", {77, 15, 32, 32});
    row("Panel12", "Panel9", {0, 56, 121, 57});
    row("ik_Group1", "Panel12", {25, 9, 32, 32});
    row("ik_Teacher_konw", "Panel8", {96, 13, 32, 32});
    row("ik_Teatcher_Media_Rec", "Panel10", {97, 15, 32, 32});
    row("Panel13", "Panel10", {0, 56, 137, 57});
    row("ik_Group2_Media", "Panel13", {69, 9, 32, 32});
    row("ik_Media_Rec_PC", "Panel11", {13, 15, 32, 32});
    row("Panel14", "Panel11", {0, 56, 121, 57});
    row("Ik_Podsl_Teacher", "Panel14", {48, 9, 32, 32});
}

void TestConsolePanel::controlTree() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QCOMPARE(ParentName(*window_, name), parent);
    QCOMPARE(DesignedPlace(*window_, name), place);
}

void TestConsolePanel::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("colour");

    const auto row = [](const char* name, const char* parent, QPoint place, const char* caption, int px,
                        QColor colour) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << place
                            << QString::fromLatin1(caption) << px << colour;
    };
    const QColor grey = ConsoleColours::GrayText;
    const QColor blue(0, 0, 255);
    const QColor black(0, 0, 0);
    row("Lab_All", "Panel6", {385, 209}, "All", 13, grey);
    row("G1_Lab", "Panel2", {315, 93}, "G1", 13, grey);
    row("G2_Lab", "Panel3", {315, 93}, "G2", 13, grey);
    row("S1", "P1", {17, 28}, "1", 13, grey);
    row("S2", "P1", {58, 28}, "2", 13, grey);
    row("S9", "P5", {17, 28}, "9", 13, grey);
    row("S10", "P5", {54, 28}, "10", 13, grey);
    row("S11", "P6", {13, 28}, "11", 13, grey);
    row("S24", "P12", {54, 28}, "24", 13, grey);
    row("Rec_Tape1", "Panel4", {16, 20}, "1", 16, black);
    row("Play_Tape2", "Panel5", {56, 20}, "2", 16, black);
    row("Media_rec", "Panel4", {11, 140}, "MEDIA REC", 13, grey);
    row("Media_play", "Panel5", {8, 140}, "MEDIA PLAY", 13, grey);
    row("Pair", "Panel16", {17, 1}, "Pair", 13, grey);
    row("Teatcher", "Panel17", {40, 1}, "Teacher", 13, grey);
    row("Connect_Monitor", "Panel7", {280, 125}, "Conect Monitor", 13, black);
    row("Number_2zpary_Student_for_speek_Teacher", "Panel9", {86, 37}, "24", 13, blue);
    row("Number_Student_for_speek_Rec", "Panel10", {12, 37}, "24", 13, blue);
    row("Lab_G1", "Panel12", {33, 41}, "G1", 13, blue);
    row("Lab_All_Media", "Panel13", {59, 41}, "All", 13, blue);
    row("Lab_teacher_monitor", "Panel8", {45, 47}, "Teacher", 13, grey);
    row("Label14", "Panel11", {54, 33}, "Record", 13, grey);
    row("Label15", "Panel11", {56, 17}, "Media", 13, grey);
    row("Lab_Media_Rec_Tape_Nr", "Panel11", {14, 12}, "1", 16, black);
    row("Lab_Media_Play", "Panel14", {62, 25}, "Play", 13, grey);
    row("Lab_Media1", "Panel14", {56, 9}, "Media", 13, grey);
}

void TestConsolePanel::labels() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    QLabel* label = Label(*window_, name);
    QCOMPARE(label->parentWidget()->objectName(), parent);
    QCOMPARE(DesignedPlace(*window_, name).topLeft(), place);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QVERIFY(label->font().bold());
    // Drawn in the program's own face, never one the machine happens to prefer.
    QCOMPARE(QFontInfo(label->font()).family(), EmbeddedSansFamily());
    QVERIFY(QFontInfo(label->font()).bold());
    QCOMPARE(TextColour(*window_, name), colour);
    // Captions are never read as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestConsolePanel::drawingOrder_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    const auto row = [](const char* lower, const char* upper) {
        QTest::addRow("%s below %s", lower, upper)
            << QString::fromLatin1(lower) << QString::fromLatin1(upper);
    };
    row("U6para_activ", "U6para_noactiv");
    row("U6para_noactiv", "U6Iconoact");
    row("U2Iconoact", "U2Icoact");
    row("U1Icoact", "Key_S1");
    row("Key_G1", "P1");
    row("Panel1", "Panel16");
    row("Panel1", "Panel17");
    row("RECTape1_Acriv", "RECTape1_NoAcriv");
    row("Rec_PC_Activ", "Rec_PC_NoActiv");
    row("Play_CD_Activ", "Play_CD_NoActiv");
    row("Play_TV_Activ", "Play_TV_NoActiv");
    row("Play_Tape2_NoActiv", "Play_Tape2");
    row("Rec_Ik_ON", "Rec_ik_OFF");
    row("Paryon", "Paryoff");
    row("Play_Podsluch_Media_Activ", "Play_Podsluch_Media_NoActiv");
    row("Microfon_off", "Key_Mic");
    row("ik_Media_Play_PC", "ik_Media_Play_TV");
    row("ik_Media_Play_TV", "ik_Media_Play_CD");
    row("ik_Media_Play_CD", "ik_Media_Play_Tape");
    row("ik_Media_Rec_Tape", "ik_Media_Rec_PC");
    row("Arow_onlyslucha_Teacher", "Arow_speek_and_slucha_Teacher");
    row("Connect_Monitor", "Panel9");
}

void TestConsolePanel::drawingOrder() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QCOMPARE(ParentName(*window_, lower), ParentName(*window_, upper));
    QVERIFY(DrawingRank(*window_, lower) < DrawingRank(*window_, upper));
}

void TestConsolePanel::firstLook() {
    const ConsoleWindow& w = *window_;
    for (int s = 1; s <= 24; ++s) {
        const QString n = QString::number(s);
        QVERIFY2(Shown(w, "U" + n + "Iconoact"), qPrintable(n));
        QVERIFY2(!Shown(w, "U" + n + "Icoact"), qPrintable(n));
        QCOMPARE(TextColour(w, "S" + n), ConsoleColours::GrayText);
        if (s % 2 == 0) {
            QVERIFY(Shown(w, "U" + n + "para_noactiv"));
            // Only student 6's active partner picture starts shown, under two shown pictures.
            QCOMPARE(Shown(w, "U" + n + "para_activ"), s == 6);
        }
    }
    for (const char* off : {"G1_OFF", "G2_OFF", "G_all_OFF", "NoBeep", "Microfon_off", "Paryoff",
                            "Rec_ik_OFF", "Play_ik_OFF", "Play_Podsluch_Media_NoActiv", "RECTape1_NoAcriv",
                            "RECTape2_NoAcriv", "Rec_PC_NoActiv", "Play_Tape1_NoActiv", "Play_Tape2_NoActiv",
                            "Play_CD_NoActiv", "Play_TV_NoActiv", "Play_PC_NoActiv"})
        QVERIFY2(Shown(w, off), off);
    for (const char* on : {"G1_ON", "G2_ON", "G_all_ON", "Beep", "Microfon_on", "Rec_Ik_ON", "Play_ik_ON"})
        QVERIFY2(!Shown(w, on), on);
    for (const char* label : {"G1_Lab", "G2_Lab", "Lab_All"})
        QCOMPARE(TextColour(w, label), ConsoleColours::GrayText);

    // The route monitor is empty but for its fixed labels and "Media", "Play".
    QCOMPARE(ShownAmong(w, ControlsWithin(w, "Panel7")),
             Sorted({"Image19", "Connect_Monitor", "Lab_teacher_monitor", "Label14", "Label15", "Lab_Media1",
                     "Lab_Media_Play"}));
    for (const char* number : {"Number_Student_for_speek_Teacher", "Number_2zpary_Student_for_speek_Teacher",
                               "Number_Student_for_speek_Rec", "Number_2_zpary_Student_for_speek_Rec"})
        QCOMPARE(Label(w, number)->text(), QStringLiteral("24"));
}

void TestConsolePanel::everyKeyIsAFlatKeyWithItsHint() {
    const QList<ConsoleKeyButton*> buttons = window_->findChildren<ConsoleKeyButton*>();
    QCOMPARE(buttons.size(), qsizetype(ConsoleKeys.size()));
    QCOMPARE(Keys().size(), buttons.size());
    QSet<QString> names;
    for (const KeyRow& key : Keys()) {
        QVERIFY2(!names.contains(key.control), qPrintable(key.control));
        names.insert(key.control);
        auto* button = qobject_cast<ConsoleKeyButton*>(Control(*window_, key.control));
        QVERIFY2(button, qPrintable(key.control));
        QCOMPARE(button->Key().number, key.number);
        // The keyboard reaches every key; a mouse click leaves the focus where it is.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->icon().isNull());
        QCOMPARE(button->Hint(), key.hint);
        // Key_G2 keeps its hint but does not show it.
        QCOMPARE(button->toolTip(), key.control == "Key_G2" ? QString() : button->Hint());
    }
}

void TestConsolePanel::pictureHints() {
    const std::pair<const char*, const char*> hints[] = {
        {"Paryon", "Make Pair"},
        {"Paryoff", "Make Pair"},
        {"Microfon_on", "Speak to Students"},
        {"Microfon_off", "Speak to Students"},
        {"Beep", "Beep OFF"},
        {"NoBeep", "Beep ON"},
        {"Play_Podsluch_Media_Activ", "Play Media only Teatcher"},
        {"Play_Podsluch_Media_NoActiv", ""},
        {"U1Icoact", ""},
    };
    for (const auto& [name, hint] : hints)
        QCOMPARE(PictureOf(*window_, name)->hint, QString::fromLatin1(hint));
}

void TestConsolePanel::onlyTheTopmostShownPictureIsDrawn_data() {
    QTest::addColumn<QList<int>>("frame"); // the flags of a frame drawn first; none: the first look
    QTest::addColumn<QString>("top");
    const QList<int> firstLook;
    QTest::newRow("first look: an even student") << firstLook << "U2Iconoact";
    QTest::newRow("first look: student 6") << firstLook << "U6Iconoact";
    QTest::newRow("first look: pair") << firstLook << "Paryoff";
    QTest::newRow("first look: the teacher listens") << firstLook << "Play_Podsluch_Media_NoActiv";
    QTest::newRow("first look: recorder tape 1") << firstLook << "RECTape1_NoAcriv";
    QTest::newRow("first look: PC player") << firstLook << "Play_PC_NoActiv";
    QTest::newRow("every player on") << QList<int>{41, 42, 44, 47} << "ik_Media_Play_Tape";
    QTest::newRow("tape and PC record") << QList<int>{40, 43} << "ik_Media_Rec_PC";
}

// Pictures of one place have transparent edges; a lower one that is shown must not show around the top one.
void TestConsolePanel::onlyTheTopmostShownPictureIsDrawn() {
    QFETCH(QList<int>, frame);
    QFETCH(QString, top);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    if (!frame.isEmpty()) {
        TStateImage image{};
        for (int flag : frame)
            image[std::size_t(flag)] = 1;
        window_->RenderState(image);
    }
    ConsolePicture* picture = PictureOf(*window_, top);
    ConsolePanel* panel = picture->panel;
    const QRect place = picture->Rect();
    QStringList lowerShown;
    for (const ConsolePicture* other : picture->place->pictures)
        if (other != picture && other->shown)
            lowerShown << other->name;
    QVERIFY2(!lowerShown.isEmpty(), "the place holds several shown pictures");
    QVERIFY(picture->Drawn());
    // The labels over the place are not what this looks at.
    for (QWidget* child : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (child->geometry().intersects(place))
            child->hide();

    const QImage several = panel->grab(place).toImage();
    for (const QString& name : lowerShown)
        ViewCommitter::ShowPictureNow(*PictureOf(*window_, name), false);
    const QImage alone = panel->grab(place).toImage();
    QCOMPARE(several, alone);
    // And the top one is what is drawn there: without it the place looks different.
    ViewCommitter::ShowPictureNow(*picture, false);
    QVERIFY(panel->grab(place).toImage() != alone);
}

void TestConsolePanel::accessibleNamesFromHints() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (const KeyRow& key : Keys()) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Control(*window_, key.control));
        QVERIFY(button);
        // A checkable button: its lamp is its checked state.
        QCOMPARE(button->role(), QAccessible::CheckBox); // a role that carries on and off to every bridge
        QVERIFY(button->state().checkable);
        QVERIFY(button->actionInterface());
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        // Named as the teacher calls it (a student by the hint), with no description that repeats it.
        const QString spoken = KeySpokenName(key.control.toStdString());
        QCOMPARE(button->text(QAccessible::Name), spoken.isEmpty() ? key.hint : spoken);
        QCOMPARE(button->text(QAccessible::Description), QString());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(Control(*window_, "Key_Mic"))->text(QAccessible::Name),
             QStringLiteral("Microphone"));
    // While the veil says the lamps may not be current, no key is told as on.
    QAccessibleInterface* mic = QAccessible::queryAccessibleInterface(Control(*window_, "Key_Mic"));
    window_->RenderState(Image({StateFlag::Mic}));
    QVERIFY(mic->state().checked);
    window_->ShowLinkDown(true);
    QVERIFY(!mic->state().checked);
    window_->ShowLinkDown(false);
    QVERIFY(mic->state().checked);
    window_->RenderState(Image({}));
    // What a screen reader can stop on: every visible leaf of the console has a name, and none is a
    // picture (the keys and the route monitor's sentences say what the pictures show) or a bare number.
    window_->RenderState(Image({15, 32, 34, 35, 5})); // beep, pair, listening, microphone, student 6
    QStringList noise;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->state().invisible)
            return;
        const QString name = node->text(QAccessible::Name);
        bool number = false;
        name.toInt(&number);
        if (node->role() == QAccessible::Graphic || number || (node->childCount() == 0 && name.isEmpty()))
            noise << QStringLiteral("%1 %2 '%3'")
                         .arg(node->role())
                         .arg(node->object() ? QString::fromLatin1(node->object()->metaObject()->className())
                                             : QString(),
                              name);
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY(child && node->indexOfChild(child) == i && child->parent() == node);
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(Control(*window_, "Panel1")));
    QVERIFY2(noise.isEmpty(), qPrintable(noise.join(u'|')));
}

void TestConsolePanel::keyClickSendsItsCommandOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("command");
    for (const KeyRow& key : Keys())
        QTest::newRow(qPrintable(key.control)) << key.control << Command(key.number);
}

void TestConsolePanel::keyClickSendsItsCommandOnce() {
    QFETCH(QString, control);
    QFETCH(QByteArray, command);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QWidget* key = Control(*window_, control);
    QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
    QCOMPARE(link_->sent.size(), std::size_t(1));
    QCOMPARE(QByteArray::fromStdString(link_->sent[0].first), command);
    QCOMPARE(link_->sent[0].second, true);
}

void TestConsolePanel::studentOnePicturesSendKeyOne() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    ClickPicture(*window_, "U1Iconoact");
    window_->RenderState(Image({0})); // now the active picture is the one shown
    QVERIFY(Shown(*window_, "U1Icoact"));
    ClickPicture(*window_, "U1Icoact");
    const std::vector<std::pair<std::string, bool>> expected{{"ST01D ST01U", true}, {"ST01D ST01U", true}};
    QCOMPARE(link_->sent, expected);
}

void TestConsolePanel::otherPicturesSendNothing() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (const char* name : {"U2Iconoact", "U3Iconoact", "U2para_noactiv", "Paryoff", "Microfon_off",
                             "G1_OFF", "Play_CD_NoActiv"})
        ClickPicture(*window_, name);
    QVERIFY(link_->sent.empty());
}

void TestConsolePanel::twoClicksSendTwiceAndChangeNothing() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QWidget* mic = Control(*window_, "Key_Mic");
    QTest::mouseClick(mic, Qt::LeftButton, {}, mic->rect().center());
    QTest::mouseClick(mic, Qt::LeftButton, {}, mic->rect().center());
    const std::vector<std::pair<std::string, bool>> expected{{"ST35D ST35U", true}, {"ST35D ST35U", true}};
    QCOMPARE(link_->sent, expected);
    // Only a status frame changes the lamp.
    QVERIFY(!Shown(*window_, "Microfon_on"));
    QVERIFY(Shown(*window_, "Microfon_off"));
    QCOMPARE(link_->linkKeys, 0);
}

// The key that has the keyboard focus, by name.
QString FocusedKey() {
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<ConsoleKeyButton*>(focus) ? focus->objectName() : QStringLiteral("(no key)");
}

bool FocusMarked() {
    auto* key = qobject_cast<ConsoleKeyButton*>(QApplication::focusWidget());
    return key && key->FocusMarkShown();
}

// A key press as the keyboard makes it: to the widget with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void TestConsolePanel::tabAndArrowsGoThroughTheKeysInReadingOrder() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The window gives the first key the focus without a mark; the first key press only shows the mark.
    QCOMPARE(FocusedKey(), QStringLiteral("Key_S1"));
    QVERIFY(!FocusMarked());
    Press(Qt::Key_Space);
    QCOMPARE(FocusedKey(), QStringLiteral("Key_S1"));
    QVERIFY(FocusMarked());
    QVERIFY(link_->sent.empty());

    QStringList expected;
    for (int s = 1; s <= 12; ++s)
        expected << "Key_S" + QString::number(s);
    expected << "Key_G1";
    for (int s = 13; s <= 24; ++s)
        expected << "Key_S" + QString::number(s);
    expected << "Key_G2"
             << "Key_Gr_All"
             << "Key_Rec_Tape1"
             << "Key_Rec_Tape2"
             << "Key_Rec_PC"
             << "Key_ON_OFF_REC"
             << "Key_Play_Tape1"
             << "Key_Play_Tape2"
             << "Key_Play_CD"
             << "Key_Play_TV"
             << "Key_Play_PC"
             << "Key_ON_OFF_Play"
             << "Key_Pair"
             << "Key_Beep"
             << "Key_Podsl"
             << "Key_Mic";
    QCOMPARE(expected.size(), qsizetype(ConsoleKeys.size()));
    QStringList visited{FocusedKey()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        Press(Qt::Key_Tab);
        QVERIFY(FocusMarked());
        visited << FocusedKey();
    }
    QCOMPARE(visited, expected);
    Press(Qt::Key_Tab); // round again
    QCOMPARE(FocusedKey(), QStringLiteral("Key_S1"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusedKey(), QStringLiteral("Key_Mic"));

    // The arrows take the same path, forwards with right and down, backwards with left and up.
    for (auto [key, to] : std::initializer_list<std::pair<Qt::Key, const char*>>{{Qt::Key_Right, "Key_S1"},
                                                                                 {Qt::Key_Down, "Key_S2"},
                                                                                 {Qt::Key_Right, "Key_S3"},
                                                                                 {Qt::Key_Left, "Key_S2"},
                                                                                 {Qt::Key_Up, "Key_S1"},
                                                                                 {Qt::Key_Up, "Key_Mic"}}) {
        Press(key);
        QCOMPARE(FocusedKey(), QString::fromLatin1(to));
    }
    QVERIFY(link_->sent.empty());
    // A mouse click sends its key and leaves the focus where it was.
    QWidget* pair = Control(*window_, "Key_Pair");
    QTest::mouseClick(pair, Qt::LeftButton, {}, pair->rect().center());
    QCOMPARE(FocusedKey(), QStringLiteral("Key_Mic"));
}

void TestConsolePanel::spaceAndEnterPressTheFocusedKey() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // shows the mark on the first key
    QCOMPARE(FocusedKey(), QStringLiteral("Key_S1"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // back from the first key to the last: the microphone
    QCOMPARE(FocusedKey(), QStringLiteral("Key_Mic"));
    QVERIFY(FocusMarked());
    Press(Qt::Key_Space);
    using Sent = std::vector<std::pair<std::string, bool>>;
    QCOMPARE(link_->sent, (Sent{{"ST35D ST35U", true}}));
    Press(Qt::Key_Return);
    QTRY_COMPARE(link_->sent, (Sent{{"ST35D ST35U", true}, {"ST35D ST35U", true}}));
    Press(Qt::Key_Left);
    Press(Qt::Key_Enter);
    QTRY_COMPARE(link_->sent.size(), std::size_t(3));
    QCOMPARE(link_->sent.back(), (std::pair<std::string, bool>{"ST36D ST36U", true}));
    // Pressing never checks a key: only the unit's frame lights a lamp.
    QVERIFY(!qobject_cast<ConsoleKeyButton*>(Control(*window_, "Key_Mic"))->LampOn());
}

// Assistive tools hear a key's lamp as its checked state, set by every frame and told when it changes.
void TestConsolePanel::keysAreCheckedAsTheirLamps() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    static QList<QPair<QObject*, QAccessible::Event>> events;
    events.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        events.append({event->object(), event->type()});
    });
    QAccessible::setActive(true);
    const auto checked = [this] {
        QStringList names;
        for (const KeyRow& key : Keys()) {
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(Control(*window_, key.control));
            if (!button->state().checkable)
                names << key.control + " (not checkable)";
            if (button->state().checked)
                names << key.control;
        }
        return names;
    };
    QVERIFY(checked().isEmpty());
    window_->RenderState(Image({2, 35})); // student 3 and the microphone
    QCOMPARE(checked(), (QStringList{"Key_S3", "Key_Mic"}));
    // The changes are told to the tools where the platform has them listening (not offscreen).
    if (QAccessible::isActive()) {
        const auto changed = [](QWidget* control) {
            return events.contains({control, QAccessible::StateChanged});
        };
        QVERIFY(changed(Control(*window_, "Key_S3")));
        QVERIFY(changed(Control(*window_, "Key_Mic")));
        QVERIFY(!changed(Control(*window_, "Key_S4")));
    }
    window_->RenderState(Image({47, 40, 32})); // tape 1 plays, tape 1 records, pair mode
    QCOMPARE(checked(), (QStringList{"Key_Pair", "Key_Play_Tape1", "Key_Rec_Tape1"}));
    window_->RenderState(Image({2}));
    QCOMPARE(checked(), QStringList{"Key_S3"});
    // The tool's press is a click: the key is sent once, and its lamp waits for the unit.
    QAccessible::queryAccessibleInterface(Control(*window_, "Key_S4"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    using Sent = std::vector<std::pair<std::string, bool>>;
    QTRY_COMPARE(link_->sent, (Sent{{"ST04D ST04U", true}}));
    QCOMPARE(checked(), QStringList{"Key_S3"});
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

// The route monitor is painted, not widgets: its panel tells assistive tools what it shows, one sentence a
// connection, as texts of the panel.
void TestConsolePanel::routeMonitorIsReadAsItShows_data() {
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("nothing") << QList<int>{} << QStringList{};
    QTest::newRow("pair 6 and 5 talk with the teacher")
        << QList<int>{5, 32, 35}
        << QStringList{"Student 6 talks with student 5", "The teacher talks with students 6 and 5"};
    QTest::newRow("the teacher listens to student 3")
        << QList<int>{2} << QStringList{"The teacher listens to student 3"};
    QTest::newRow("group 1 hears the teacher, group 2 tape 1")
        << QList<int>{6, 35, 47, 37} << QStringList{"Group 1 hears the teacher", "Group 2 hears tape 1"};
    QTest::newRow("the whole class hears the CD player, the teacher listens")
        << QList<int>{14, 44, 37, 34}
        << QStringList{"The whole class hears the CD player", "The teacher listens to the players"};
    QTest::newRow("student 6 recorded on tape 2")
        << QList<int>{5, 45, 38}
        << QStringList{"The teacher listens to student 6", "Recording student 6 on tape 2"};
    QTest::newRow("the PC chosen to record, stopped")
        << QList<int>{43} << QStringList{"Chosen to record: the PC, stopped"};
}

void TestConsolePanel::routeMonitorIsReadAsItShows() {
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, sentences);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    TStateImage image{};
    for (int flag : flags)
        image[std::size_t(flag)] = 1;
    window_->RenderState(image);
    auto* monitor = qobject_cast<ConsolePanel*>(Control(*window_, "Panel7"));
    QCOMPARE(monitor->SpokenLines(), sentences);
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(monitor);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Conect Monitor"));
    QStringList texts;
    for (int i = 0; i < panel->childCount(); ++i)
        if (QAccessibleInterface* child = panel->child(i);
            child->role() == QAccessible::StaticText && !child->state().invisible)
            texts << child->text(QAccessible::Name);
    QCOMPARE(texts, sentences);
}

// A class on the seats: each student key says the name, and no class gives the keys back their hints.
void TestConsolePanel::seatNamesInTheStudentKeys() {
    std::array<QString, 24> names{};
    names[0] = QStringLiteral("Anna Kowalska");
    window_->SetSeatNames(names);
    QCOMPARE(Control(*window_, "Key_S1")->accessibleName(), QStringLiteral("Student 1, Anna Kowalska"));
    QCOMPARE(Control(*window_, "Key_S1")->toolTip(), QStringLiteral("Student 1, Anna Kowalska"));
    QCOMPARE(Control(*window_, "Key_S2")->accessibleName(), QStringLiteral("Student 2"));
    window_->SetSeatNames({});
    QCOMPARE(Control(*window_, "Key_S1")->accessibleName(), QStringLiteral("Student 1"));
    QCOMPARE(window_->KeyName(35), QStringLiteral("Mic ON/OFF Teacher"));
}

// The veil's texts are no pictures: a screen reader finds the message, what to do and why, and hears
// each change.
void TestConsolePanel::veilIsAnAlertThatSaysWhatToDo() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    static QList<QPair<QObject*, QAccessible::Event>> events;
    events.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        events.append({event->object(), event->type()});
    });
    QAccessible::setActive(true);
    auto* veilWidget = window_->findChild<LinkDownVeil*>();
    QVERIFY(veilWidget);
    QAccessibleInterface* veil = QAccessible::queryAccessibleInterface(veilWidget);
    QVERIFY(veil);
    QCOMPARE(veil->role(), QAccessible::AlertMessage);
    QVERIFY(veil->state().invisible);
    window_->ShowLinkDown(true);
    QVERIFY(!veil->state().invisible);
    if (QAccessible::isActive())
        QVERIFY(events.contains({veilWidget, QAccessible::ObjectShow}));
    QCOMPARE(veil->text(QAccessible::Name), QStringLiteral("No connection to the control unit"));
    const QString advice =
        QStringLiteral("Switch the control unit on and check its cable. Sorvan reconnects by itself.");
    QCOMPARE(veil->text(QAccessible::Description), advice);

    const QString reason = QStringLiteral("/dev/ttyUSB0 is not there (unplugged?).");
    window_->SetLinkDownReason(reason);
    QCOMPARE(veil->text(QAccessible::Description), advice + " " + reason);
    if (QAccessible::isActive())
        QVERIFY(events.contains({veilWidget, QAccessible::DescriptionChanged}));
    QCOMPARE(window_->LinkDownReason(), reason);
    // When the account or another program is the cause, its reason stands first and the cable is not
    // mentioned; back to the unit or its cable, the advice returns.
    const QString account = QStringLiteral("You may not use /dev/ttyUSB0: ask for your account to be added "
                                           "to the group 'dialout', then log in again.");
    window_->SetLinkDownReason(account, true);
    QCOMPARE(veil->text(QAccessible::Description), account);
    window_->SetLinkDownReason(reason, false);
    QCOMPARE(veil->text(QAccessible::Description), advice + " " + reason);
    // The texts stand over the route monitor, clear of the upper half where the dialogs open.
    const QRect texts = window_->LinkDownTextArea();
    QWidget* monitor = Control(*window_, "Panel7");
    QVERIFY(texts.isValid());
    QVERIFY(QRect(monitor->mapToGlobal(QPoint()), monitor->size()).contains(texts));
    window_->ShowLinkDown(false);
    QVERIFY(window_->LinkDownTextArea().isEmpty());
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

// The lesson's line fits its place at the designed size (a smaller face, then cut, whole in the tooltip),
// and only a set-up that stopped short is red.
void TestConsolePanel::lessonLineFitsAndStopsAreRed() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* banner = window_->findChild<LessonBanner*>("LessonBanner");
    QVERIFY(banner);
    const QString placed = "Set-up “Pair work 6+5” is in place.";
    window_->SetLessonText(placed);
    QCOMPARE(banner->text(), placed); // whole, in a face no smaller than two thirds of the designed one
    QVERIFY(banner->font().pixelSize() >= 8);
    QVERIFY(banner->fontMetrics().horizontalAdvance(banner->text()) <= banner->width());
    QCOMPARE(banner->palette().color(QPalette::WindowText), ConsoleColours::WindowText);
    const QString stopped = "Set-up “Pair work 6+5” stopped: the control unit did not answer the key "
                            "Student 6 (waited 1.0 s).";
    window_->SetLessonText(stopped, LessonBanner::Tone::Stop);
    QVERIFY(banner->fontMetrics().horizontalAdvance(banner->text()) <= banner->width());
    QCOMPARE(banner->toolTip(), stopped);
    QCOMPARE(banner->palette().color(QPalette::WindowText), ConsoleColours::Alarm);
    // Its text stays clear of the route monitor's caption beside it.
    QWidget* caption = Control(*window_, "Connect_Monitor");
    QVERIFY(caption);
    const int advance = banner->fontMetrics().horizontalAdvance(banner->text());
    const QRect text(banner->mapToGlobal(QPoint(banner->width() - advance, 0)),
                     QSize(advance, banner->height()));
    QVERIFY(!text.intersects(QRect(caption->mapToGlobal(QPoint()), caption->size())));
}

void TestConsolePanel::windowFrame() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->objectName(), QStringLiteral("Program"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Sorvan 1.3"));
    // It may be made larger and maximised; it starts at its designed size and is never made smaller.
    QVERIFY(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window_->centralWidget()->size(), QSize(675, 450));
    QCOMPARE(window_->statusBar()->height(), 22);
    QCOMPARE(window_->statusBar()->width(), 675);
    QCOMPARE(window_->minimumSize(), window_->size());
    QVERIFY(window_->maximumSize().width() > 675 * 2);
    // The 6 pixels of Panel1 beyond the client area are cut off.
    QCOMPARE(Control(*window_, "Panel1")->width(), 681);
}

// The whole console grows with the window by one factor, its aspect kept, centred where the window's
// shape differs; the status bar keeps its height.
void TestConsolePanel::consoleScalesAsOnePicture() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QWidget* console = Control(*window_, "Panel1")->parentWidget();
    const auto inConsole = [this, console](const char* name) {
        QWidget* control = Control(*window_, name);
        return QRect(control->mapTo(console, QPoint()), control->size());
    };
    // A frame at the designed size puts a two-digit number where it belongs.
    window_->RenderState(Image({StudentFlag(12), 32}));
    const int numberLeft = inConsole("Number_Student_for_speek_Teacher").left();
    const QStringList names{"Key_S1", "Key_S24", "Key_Gr_All", "Key_Mic", "Key_Play_TV", "Panel7", "P12"};
    std::map<QString, QRect> designed;
    for (const QString& name : names)
        designed[name] = inConsole(qPrintable(name));
    const QRect designedPicture = PictureOf(*window_, "U1Icoact")->Rect();
    QCOMPARE(window_->ConsoleScale(), 1.0);

    // 1.5 times as large, and wider still: the console is centred.
    const QSize grow(1200 - 675, 675 - 450);
    window_->resize(window_->size() + grow);
    QTRY_COMPARE(window_->centralWidget()->size(), QSize(1200, 675));
    QCOMPARE(window_->ConsoleScale(), 1.5);
    QCOMPARE(console->geometry(), QRect((1200 - 1013) / 2, 0, 1013, 675));
    for (const QString& name : names) {
        const QRect was = designed[name];
        const QRect expected(QPoint(qRound(was.left() * 1.5), qRound(was.top() * 1.5)),
                             QPoint(qRound((was.left() + was.width()) * 1.5) - 1,
                                    qRound((was.top() + was.height()) * 1.5) - 1));
        QCOMPARE(inConsole(qPrintable(name)), expected);
    }
    // Pictures are drawn afresh at their new size, labels in a larger face.
    const ConsolePicture* picture = PictureOf(*window_, "U1Icoact");
    QCOMPARE(picture->panel->ToWidget(designedPicture).size(), QSize(48, 48));
    QCOMPARE(Label(*window_, "S1")->font().pixelSize(), 20);
    QCOMPARE(Label(*window_, "Connect_Monitor")->font().pixelSize(), 20);
    QCOMPARE(window_->statusBar()->height(), 22);
    QCOMPARE(window_->statusBar()->width(), window_->width());
    // Frames after the change land at the new scale: a number label's place follows its caption.
    window_->RenderState(Image({StudentFlag(5)}));
    window_->RenderState(Image({StudentFlag(12), 32}));
    QCOMPARE(inConsole("Number_Student_for_speek_Teacher").left(), qRound(numberLeft * 1.5));

    // Back to the designed size: every place is as designed again.
    window_->resize(window_->size() - grow);
    QTRY_COMPARE(window_->centralWidget()->size(), QSize(675, 450));
    QCOMPARE(window_->ConsoleScale(), 1.0);
    for (const QString& name : names)
        QCOMPARE(inConsole(qPrintable(name)), designed[name]);
    QCOMPARE(Label(*window_, "S1")->font().pixelSize(), 13);
}

void TestConsolePanel::menu() {
    const auto action = [this](const char* name) { return window_->findChild<QAction*>(name); };
    const auto menu = [this](const char* name) { return window_->findChild<QMenu*>(name); };
    QVERIFY(window_->findChild<QMenuBar*>("MainMenu1"));
    QCOMPARE(menu("Menu1")->title(), QStringLiteral("&Menu"));
    QCOMPARE(menu("Pomoc")->title(), QStringLiteral("&Help"));
    QCOMPARE(action("N1")->text(), QStringLiteral("&Connect"));
    QCOMPARE(action("Zamknij1")->text(), QStringLiteral("&Exit"));
    QCOMPARE(action("Pomoc2")->text(), QStringLiteral("&About.."));
    QCOMPARE(menu("Menu1")->actions(), (QList<QAction*>{action("N1"), action("Zamknij1")}));
    QCOMPARE(menu("Pomoc")->actions(), QList<QAction*>{action("Pomoc2")});
    QCOMPARE(window_->ConnectAction(), action("N1"));
    QCOMPARE(window_->ExitAction(), action("Zamknij1"));
    QCOMPARE(window_->AboutAction(), action("Pomoc2"));
    // The window leaves the items' work to the application.
    window_->ExitAction()->trigger();
    QVERIFY(link_->sent.empty());
}

void TestConsolePanel::statusLineKeepsItsEvent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start"); // what the panel shows first
    QTest::addColumn<QString>("end");   // and last
    const QString byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI_0123456789abcdef-if00-port0";
    QTest::newRow("a port's path") << byId + " -> connected and tested"
                                   << "/dev/serial/by"
                                   << "port0 -> connected and tested";
    QTest::newRow("an arrow in the path") << "/tmp/a -> b/" + QString(80, QChar('x')) + "/unit -> testing"
                                          << "/tmp/a -> b/"
                                          << "/unit -> testing";
    // Without an arrow the middle goes.
    QTest::newRow("no event") << "Tx:" + QString(60, QChar('1')) + "END"
                              << "Tx:11"
                              << "11END";
}

// A line that does not fit cuts the middle of the port's path, never the arrow or the event, and the
// path's end (which tells two adapters apart) stays.
void TestConsolePanel::statusLineKeepsItsEvent() {
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    StatusPanel panel(nullptr);
    const int eventWidth = panel.fontMetrics().horizontalAdvance(" -> connected and tested");
    panel.resize(eventWidth + panel.fontMetrics().horizontalAdvance("/dev/serial/by-id/usb-FTDI-port0"), 18);
    panel.SetText(text);
    const QString shown = panel.ShownText();
    QVERIFY2(shown.startsWith(start) && shown.endsWith(end) && shown.contains(QChar(0x2026)),
             qPrintable(shown));
    QVERIFY(panel.fontMetrics().horizontalAdvance(shown) <= panel.contentsRect().width());
    QCOMPARE(panel.toolTip(), text);
    // Narrower than the event itself: the line's end goes, as any text's would.
    panel.resize(eventWidth / 2, 18);
    QVERIFY(panel.fontMetrics().horizontalAdvance(panel.ShownText()) <= panel.contentsRect().width());
}

void TestConsolePanel::statusBar() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QSize before = window_->size();
    for (int panel = 0; panel < 3; ++panel)
        QVERIFY(window_->StatusText(panel).isEmpty());
    window_->SetStatusText(0, "Tx:ST08D ST08U");
    window_->SetStatusText(1, "(12ms)L0=80;");
    const QString longText = "ttyUSB0 - <b>USB Serial</b> " + QString(300, QChar('x')) + " -> testing";
    window_->SetStatusText(2, longText);
    QCOMPARE(window_->StatusText(0), QStringLiteral("Tx:ST08D ST08U"));
    QCOMPARE(window_->StatusText(1), QStringLiteral("(12ms)L0=80;"));
    QCOMPARE(window_->StatusText(2), longText);
    // What does not fit loses its middle, not its end, and is shown whole in a tooltip.
    auto* panel2 = window_->findChild<StatusPanel*>("StatusPanel2");
    QVERIFY(panel2);
    const QString shown = panel2->ShownText();
    QVERIFY2(shown.startsWith("ttyUSB0 - <b>USB") && shown.contains(QChar(0x2026)) &&
                 shown.endsWith("x -> testing"),
             qPrintable(shown));
    QVERIFY(panel2->fontMetrics().horizontalAdvance(shown) <= panel2->contentsRect().width());
    QCOMPARE(panel2->toolTip(), longText);
    window_->SetStatusText(2, "COM1 -> connected and tested");
    QCOMPARE(panel2->ShownText(), QStringLiteral("COM1 -> connected and tested"));
    QVERIFY(panel2->toolTip().isEmpty());
    QCOMPARE(window_->StatusText(2), QStringLiteral("COM1 -> connected and tested"));
    window_->SetStatusText(3, "nowhere");
    window_->SetStatusText(-1, "nowhere");
    QTest::qWait(1);
    // A long text is cut at the edge, it never widens the window.
    QCOMPARE(window_->size(), before);
    const QList<QLabel*> panels = window_->statusBar()->findChildren<QLabel*>();
    QCOMPARE(panels.size(), 3);
    for (QLabel* panel : panels)
        QCOMPARE(panel->textFormat(), Qt::PlainText);
    QCOMPARE(panels[0]->width(), 120);
    QCOMPARE(panels[1]->width(), 300);
    // Side by side from the left edge, the last one to the right end of the bar.
    QCOMPARE(panels[0]->x(), 0);
    QCOMPARE(panels[1]->x(), 120);
    QCOMPARE(panels[2]->x(), 420);
    QCOMPARE(panels[2]->geometry().right(), window_->statusBar()->width() - 1);
}

void TestConsolePanel::firstShownOnce() {
    QSignalSpy shown(window_.get(), &ConsoleWindow::FirstShown);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(shown.count(), 1);
    window_->hide();
    window_->show();
    QCOMPARE(shown.count(), 1);
}

void TestConsolePanel::bevelEdgeAsItsFourLines_data() {
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("ordinary screen") << 1.0 << false << QPoint(0, 0);
    QTest::newRow("ordinary screen, moved") << 1.0 << false << QPoint(3, 5);
    QTest::newRow("antialiased") << 1.0 << true << QPoint(0, 0);
    QTest::newRow("double pixels") << 2.0 << false << QPoint(0, 0);
    QTest::newRow("one and a half") << 1.5 << false << QPoint(1, 1);
}

// However the edge is drawn, its pixels are those of its four one-pixel lines, the top and left ones
// first, down to a key or panel a pixel wide.
void TestConsolePanel::bevelEdgeAsItsFourLines() {
    QFETCH(qreal, devicePixelRatio);
    QFETCH(bool, antialiased);
    QFETCH(QPoint, offset);
    const QColor light = ConsoleColours::BtnHighlight;
    const QColor dark = ConsoleColours::BtnShadow;
    for (const QRect r : {QRect(0, 0, 1, 1), QRect(1, 2, 2, 7), QRect(2, 1, 40, 3), QRect(0, 0, 60, 45)}) {
        QImage drawn(QSize(70, 60) * devicePixelRatio, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(devicePixelRatio);
        drawn.fill(ConsoleColours::BtnFace);
        QImage lines = drawn;
        const auto start = [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            painter.translate(offset);
        };
        {
            QPainter painter(&drawn);
            start(painter);
            DrawBevelEdge(painter, r, light, dark);
        }
        {
            QPainter painter(&lines);
            start(painter);
            painter.setPen(light);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(dark);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
        QVERIFY2(drawn == lines,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }
}

QTEST_MAIN(TestConsolePanel)
#include "tst_console_panel.moc"
