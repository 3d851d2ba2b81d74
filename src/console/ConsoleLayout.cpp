/*
 * Describes the console window as a flat list of rows, one for each panel, picture, label and key,
 * tied together by parent names and placed in the parent's coordinates. ConsoleControlRows gathers
 * them area by area through small builder functions; the twelve pair panels come from a table
 * instead, as they differ only in a few positions. The order of rows under one parent is also the
 * stacking order, later ones on top. Texts stay untranslated in the rows until ShownText is asked
 * for them, and KeyReadingOrder lists the keys by name in an order of its own.
 */
#include "console/ConsoleLayout.h"

#include "console/ConsoleColours.h"
#include "protocol/KeyTable.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>

namespace sorvan {

namespace {

using R = PictureRole;
using S = LabelStyle;

// Panel looks. Unless said otherwise a panel has the button face, a raised bevel 1 pixel wide, no border.
const PanelLook Plain{ConsoleColours::BtnFace, 1, PanelBorder::None};
const PanelLook Bevel2{ConsoleColours::BtnFace, 2, PanelBorder::None};
const PanelLook Bevel2Sunken{ConsoleColours::BtnFace, 2, PanelBorder::Sunken};
// No outer bevel; the inner "spacing" bevel draws nothing.
const PanelLook SpacedFlat{ConsoleColours::BtnFace, 0, PanelBorder::Flat};
const PanelLook TealFlat{ConsoleColours::Teal, 0, PanelBorder::Flat};
const PanelLook PairLook{ConsoleColours::BtnFace, 1, PanelBorder::Flat};

// Like the other builders, this sets only the fields its kind uses and leaves the rest at
// ControlRow's defaults. The rectangle is split into corner and size because rows of other kinds
// have a corner alone.
ControlRow Panel(std::string name, std::string parent, QRect place, const PanelLook& look) {
    ControlRow row;
    row.kind = ControlKind::Panel;
    row.name = std::move(name);
    row.parent = std::move(parent);
    row.at = place.topLeft();
    row.size = place.size();
    row.panel = look;
    return row;
}

// A picture is as large as its drawing.
ControlRow Picture(std::string name, std::string parent, QPoint at, R role, bool shown,
                   std::string hint = {}) {
    // No size is set here. The hint goes into the same text field that holds a label's caption and
    // a key's hint, so ShownText serves all three.
    ControlRow row;
    row.kind = ControlKind::Picture;
    row.name = std::move(name);
    row.parent = std::move(parent);
    row.at = at;
    row.shown = shown;
    row.text = std::move(hint);
    row.picture = role;
    return row;
}

// A label is as large as its caption.
ControlRow Label(std::string name, std::string parent, QPoint at, std::string caption, S style,
                 bool shown = true) {
    // The place is only the top-left corner: a translated caption of another length grows to the
    // right and is not centred again.
    ControlRow row;
    row.kind = ControlKind::Label;
    row.name = std::move(name);
    row.parent = std::move(parent);
    row.at = at;
    row.shown = shown;
    row.text = std::move(caption);
    row.style = style;
    return row;
}

// The place is the area that takes the click, and is usually a little larger than the picture
// below. Key_Pair starts at (14, 18) over pictures at (16, 20), which leaves two pixels at the
// left and top for the key's edge. With hintShown false the row still carries its hint.
ControlRow Key(std::string name, std::string parent, QRect place, int key, std::string hint,
               bool hintShown = true) {
    ControlRow row;
    row.kind = ControlKind::Key;
    row.name = std::move(name);
    row.parent = std::move(parent);
    row.at = place.topLeft();
    row.size = place.size();
    row.key = key;
    row.text = std::move(hint);
    row.hintShown = hintShown;
    return row;
}

// A row whose text holds a number: "Student %1".
ControlRow Numbered(ControlRow row, int number) {
    // The number is kept apart from the text so that one translated text serves every student:
    // "Student %1" with 6 is shown as "Student 6". It must not be 0, which ShownText reads as no
    // number.
    row.textNumber = number;
    return row;
}

// Keeps the given order, on which the stacking rests. The elements of an initializer list are
// const, so the rows are copied, not moved.
void Append(std::vector<ControlRow>& rows, std::initializer_list<ControlRow> more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

// One pair panel: the odd student on the left, the even one on the right. Only these points differ.
struct PairPanelRow {
    int panel; // 1 to 12; students 2p-1 and 2p
    const char* parent;
    int left, top;
    int oddLabelLeft, evenLabelLeft;
    int oddKeyLeft, evenKeyLeft, keyWidth;
};

// The left and top of a panel are in its parent's coordinates, the label and key positions in the
// pair panel's own. Panels stand 96 pixels apart across and 56 down; at 89 by 49 that leaves a gap
// of 7 both ways. Row 5, for example, is the middle panel of the lower line on Panel2: it holds
// students 9 and 10, with labels at 17 and 54 and keys 34 wide at 4 and 44. Panels 1 to 6 lie on
// Panel2, 7 to 12 on Panel3.
constexpr std::array<PairPanelRow, 12> PairPanels{{
    {1, "Panel2", 8, 8, 17, 58, 4, 44, 34},
    {2, "Panel2", 104, 8, 17, 58, 4, 44, 34},
    {3, "Panel2", 200, 8, 17, 58, 4, 44, 34},
    {4, "Panel2", 8, 64, 17, 58, 4, 44, 34},
    {5, "Panel2", 104, 64, 17, 54, 4, 44, 34},
    {6, "Panel2", 200, 64, 13, 54, 4, 44, 34},
    {7, "Panel3", 8, 8, 13, 54, 5, 45, 32},
    {8, "Panel3", 104, 8, 13, 54, 5, 45, 32},
    {9, "Panel3", 200, 8, 13, 54, 5, 45, 32},
    {10, "Panel3", 8, 64, 13, 54, 5, 45, 32},
    {11, "Panel3", 104, 64, 13, 54, 5, 45, 32},
    {12, "Panel3", 200, 64, 13, 54, 5, 45, 32},
}};

std::string Num(int n) {
    return std::to_string(n);
}

// Derives the student numbers, and from them all control names, from the panel number: panel 3
// becomes "P3" with students 5 and 6, so its rows include "U5Iconoact", "U6para_activ" and
// "Key_S6". The panel's own row goes first because the others name it as their parent. The keys
// come last and so lie above the pictures and labels. Only the even student has partner pictures,
// at the same place as that student's own.
void AppendPairPanel(std::vector<ControlRow>& rows, const PairPanelRow& p) {
    const int odd = 2 * p.panel - 1;
    const int even = 2 * p.panel;
    const std::string panel = "P" + Num(p.panel);
    const std::string o = Num(odd);
    const std::string e = Num(even);
    rows.push_back(Panel(panel, p.parent, {p.left, p.top, 89, 49}, PairLook));
    // Partner pictures lowest, then each place's two student pictures. Only student 6's active partner
    // picture starts shown; the pictures above it cover it until the first frame hides it.
    Append(rows,
           {
               Picture("U" + e + "para_activ", panel, {45, 7}, R::PartnerActive, even == 6),
               Picture("U" + e + "para_noactiv", panel, {45, 7}, R::PartnerIdle, true),
               Picture("U" + o + "Iconoact", panel, {5, 7}, R::StudentIdle, true),
               Picture("U" + e + "Iconoact", panel, {45, 7}, R::StudentIdle, true),
               Picture("U" + e + "Icoact", panel, {45, 7}, R::StudentActive, false),
               Picture("U" + o + "Icoact", panel, {5, 7}, R::StudentActive, false),
               Label("S" + o, panel, {p.oddLabelLeft, 28}, o, S::GreyCaption),
               Label("S" + e, panel, {p.evenLabelLeft, 28}, e, S::GreyCaption),
               Numbered(Key("Key_S" + o, panel, {p.oddKeyLeft, 3, p.keyWidth, 40}, StudentKey(odd), QT_TRANSLATE_NOOP("ConsoleWindow", "Student %1")), odd),
               Numbered(Key("Key_S" + e, panel, {p.evenKeyLeft, 3, p.keyWidth, 40}, StudentKey(even), "Student %1"), even),
           });
    // Student 1's pictures answer a click with student 1's key.
    if (odd == 1) {
        // Set afterwards because Picture takes no key number. The search covers all rows gathered
        // so far, but it runs only for panel 1, and no other panel yields these two names.
        for (ControlRow& row : rows)
            if (row.name == "U1Iconoact" || row.name == "U1Icoact")
                row.key = StudentKey(1);
    }
}

// Comparing through string_view compares the characters; two const char pointers would be compared
// by address, which may differ for equal names. A parent without pair panels adds nothing.
void AppendPairPanels(std::vector<ControlRow>& rows, const char* parent) {
    for (const PairPanelRow& p : PairPanels)
        if (std::string_view(p.parent) == parent)
            AppendPairPanel(rows, p);
}

} // namespace

// Each parent's row comes before the rows that name it, so the controls can be made in one pass.
// Panel2 and Panel3 are children of Panel1, not of Panel6, although they lie within its area:
// Panel6 spans 8 to 434 across, Panel2 16 to 369. They must therefore stay after Panel6, or it
// would cover them. In the same way Panel16 and Panel17 follow Panel1, their sibling in the client
// area. The list stays well below the 400 rows reserved, so it never has to be moved while it
// grows.
std::vector<ControlRow> ConsoleControlRows() {
    std::vector<ControlRow> rows;
    rows.reserve(400);
    const std::string top = ClientAreaName;

    // The client area; the status bar is placed by the window itself.
    Append(rows, {
                     Panel("Panel1", top, {0, 0, 681, 449}, TealFlat),
                     Panel("Panel16", top, {449, 224, 66, 65}, Plain),
                     Panel("Panel17", top, {520, 224, 147, 65}, Plain),
                     Panel("Panel6", "Panel1", {8, 8, 426, 281}, Bevel2),
                     Panel("Panel2", "Panel1", {16, 16, 353, 129}, Bevel2Sunken),
                     Panel("Panel3", "Panel1", {16, 152, 353, 129}, SpacedFlat),
                     Panel("Panel4", "Panel1", {448, 8, 105, 201}, Bevel2),
                     Panel("Panel5", "Panel1", {560, 8, 105, 201}, Bevel2),
                     Panel("Panel7", "Panel1", {8, 296, 657, 145}, Plain),
                 });

    // Group All.
    Append(rows, {
                     Picture("G_all_ON", "Panel6", {368, 64}, R::GroupAllOn, false),
                     Picture("G_all_OFF", "Panel6", {368, 64}, R::GroupAllOff, true),
                     Label("Lab_All", "Panel6", {385, 209}, QT_TRANSLATE_NOOP("ConsoleWindow", "All"), S::GreyCaption),
                     Key("Key_Gr_All", "Panel6", {368, 8, 49, 265}, 15, QT_TRANSLATE_NOOP("ConsoleWindow", "Set Group All")),
                 });

    // Groups G1 and G2 with their pair panels.
    Append(rows, {
                     Picture("G1_ON", "Panel2", {304, 8}, R::GroupOn, false),
                     Picture("G1_OFF", "Panel2", {304, 8}, R::GroupOff, true),
                     Label("G1_Lab", "Panel2", {315, 93}, QT_TRANSLATE_NOOP("ConsoleWindow", "G1"), S::GreyCaption),
                     Key("Key_G1", "Panel2", {296, 8, 45, 105}, 7, QT_TRANSLATE_NOOP("ConsoleWindow", "Set Group G1")),
                 });
    // The pair panels share Panel2 with the group's picture and key but do not touch them: the
    // rightmost ends at 200 + 89 = 289, and the group key begins at 296.
    AppendPairPanels(rows, "Panel2");
    // The places equal those of G1, as Panel2 and Panel3 have the same size. A change to one
    // group's places needs the same change here to keep the two halves alike.
    Append(rows, {
                     Picture("G2_ON", "Panel3", {304, 8}, R::GroupOn, false),
                     Picture("G2_OFF", "Panel3", {304, 8}, R::GroupOff, true),
                     Label("G2_Lab", "Panel3", {315, 93}, QT_TRANSLATE_NOOP("ConsoleWindow", "G2"), S::GreyCaption),
                     // The one key whose hint is not shown.
                     Key("Key_G2", "Panel3", {296, 8, 45, 105}, 23, QT_TRANSLATE_NOOP("ConsoleWindow", "Set Group G2"), false),
                 });
    // Adds pair panels 7 to 12 with students 13 to 24, whose keys are 32 wide and start at 5 and
    // 45.
    AppendPairPanels(rows, "Panel3");

    // Media recorders. Every source picture starts shown; the idle one lies above the active one.
    Append(rows, {
                     Picture("RECTape1_Acriv", "Panel4", {16, 24}, R::TapeActive, true),
                     Picture("Rec_PC_Activ", "Panel4", {16, 64}, R::PcActive, true),
                     Picture("RECTape1_NoAcriv", "Panel4", {16, 24}, R::TapeIdle, true),
                     Picture("RECTape2_Acriv", "Panel4", {56, 24}, R::TapeActive, true),
                     Picture("RECTape2_NoAcriv", "Panel4", {56, 24}, R::TapeIdle, true),
                     Label("Rec_Tape1", "Panel4", {16, 20}, "1", S::SourceNumber),
                     Label("Rec_Tape2", "Panel4", {56, 20}, "2", S::SourceNumber),
                     Picture("Rec_PC_NoActiv", "Panel4", {16, 64}, R::PcIdle, true),
                     Label("Media_rec", "Panel4", {11, 140}, QT_TRANSLATE_NOOP("ConsoleWindow", "MEDIA REC"), S::GreyCaption),
                     Picture("Rec_Ik_ON", "Panel4", {37, 160}, R::RecLampOn, false),
                     Key("Key_Rec_PC", "Panel4", {14, 62, 36, 36}, 47, QT_TRANSLATE_NOOP("ConsoleWindow", "PC Recorder")),
                     Key("Key_Rec_Tape2", "Panel4", {54, 22, 36, 36}, 48, QT_TRANSLATE_NOOP("ConsoleWindow", "Tape Recorder 2")),
                     Key("Key_Rec_Tape1", "Panel4", {14, 23, 36, 36}, 46, QT_TRANSLATE_NOOP("ConsoleWindow", "Tape Recorder 1")),
                     Picture("Rec_ik_OFF", "Panel4", {37, 160}, R::RecLampOff, true),
                     Key("Key_ON_OFF_REC", "Panel4", {16, 160, 75, 32}, 39, QT_TRANSLATE_NOOP("ConsoleWindow", "ON/OFF Selected Recorder")),
                 });

    // Media players.
    Append(rows, {
                     Picture("Play_TV_Activ", "Panel5", {56, 64}, R::TvActive, true),
                     Picture("Play_CD_Activ", "Panel5", {16, 64}, R::CdActive, true),
                     Picture("Play_CD_NoActiv", "Panel5", {16, 64}, R::CdIdle, true),
                     Picture("Play_Tape2_Activ", "Panel5", {56, 24}, R::TapeActive, true),
                     Picture("Play_Tape1_Activ", "Panel5", {16, 24}, R::TapeActive, true),
                     Picture("Play_Tape1_NoActiv", "Panel5", {16, 24}, R::TapeIdle, true),
                     Label("Play_Tape1", "Panel5", {16, 20}, "1", S::SourceNumber),
                     Picture("Play_Tape2_NoActiv", "Panel5", {56, 24}, R::TapeIdle, true),
                     Label("Play_Tape2", "Panel5", {56, 20}, "2", S::SourceNumber),
                     Picture("Play_PC_Activ", "Panel5", {16, 104}, R::PcActive, true),
                     Picture("Play_PC_NoActiv", "Panel5", {16, 104}, R::PcIdle, true),
                     Picture("Play_TV_NoActiv", "Panel5", {56, 64}, R::TvIdle, true),
                     Label("Media_play", "Panel5", {8, 140}, QT_TRANSLATE_NOOP("ConsoleWindow", "MEDIA PLAY"), S::GreyCaption),
                     Picture("Play_ik_ON", "Panel5", {40, 160}, R::PlayLampOn, false),
                     Key("Key_Play_PC", "Panel5", {14, 102, 36, 36}, 43, QT_TRANSLATE_NOOP("ConsoleWindow", "PC Player")),
                     Key("Key_Play_CD", "Panel5", {14, 62, 36, 36}, 42, QT_TRANSLATE_NOOP("ConsoleWindow", "CD Player")),
                     Key("Key_Play_TV", "Panel5", {54, 62, 36, 36}, 45, QT_TRANSLATE_NOOP("ConsoleWindow", "TV/Video Player")),
                     Key("Key_Play_Tape2", "Panel5", {54, 22, 36, 36}, 44, QT_TRANSLATE_NOOP("ConsoleWindow", "Tape Player 2")),
                     Key("Key_Play_Tape1", "Panel5", {14, 22, 36, 36}, 41, QT_TRANSLATE_NOOP("ConsoleWindow", "Tape Player 1")),
                     Picture("Play_ik_OFF", "Panel5", {40, 160}, R::PlayLampOff, true),
                     Key("Key_ON_OFF_Play", "Panel5", {16, 160, 75, 32}, 38, QT_TRANSLATE_NOOP("ConsoleWindow", "ON/OFF Selected Player")),
                 });

    // Pair, and the teacher's keys. Each key covers its picture, so the pictures' hints never show.
    Append(rows, {
                     Picture("Paryon", "Panel16", {16, 20}, R::PairOn, true, QT_TRANSLATE_NOOP("ConsoleWindow", "Make Pair")),
                     Picture("Paryoff", "Panel16", {16, 20}, R::PairOff, true, QT_TRANSLATE_NOOP("ConsoleWindow", "Make Pair")),
                     Label("Pair", "Panel16", {17, 1}, QT_TRANSLATE_NOOP("ConsoleWindow", "Pair"), S::GreyCaption),
                     Key("Key_Pair", "Panel16", {14, 18, 36, 36}, 33, QT_TRANSLATE_NOOP("ConsoleWindow", "Set Pair")),
                     Picture("Microfon_on", "Panel17", {104, 20}, R::MicOn, false, QT_TRANSLATE_NOOP("ConsoleWindow", "Speak to Students")),
                     Picture("Microfon_off", "Panel17", {104, 20}, R::MicOff, true, QT_TRANSLATE_NOOP("ConsoleWindow", "Speak to Students")),
                     Label("Teatcher", "Panel17", {40, 1}, QT_TRANSLATE_NOOP("ConsoleWindow", "Teacher"), S::GreyCaption),
                     Picture("Beep", "Panel17", {8, 20}, R::BeepOn, false, QT_TRANSLATE_NOOP("ConsoleWindow", "Beep OFF")),
                     Picture("Play_Podsluch_Media_Activ", "Panel17", {56, 21}, R::ListenOn, true,
                             QT_TRANSLATE_NOOP("ConsoleWindow", "Play Media only Teatcher")),
                     Picture("Play_Podsluch_Media_NoActiv", "Panel17", {56, 21}, R::ListenOff, true),
                     Picture("NoBeep", "Panel17", {8, 20}, R::BeepOff, true, QT_TRANSLATE_NOOP("ConsoleWindow", "Beep ON")),
                     Key("Key_Mic", "Panel17", {102, 18, 36, 36}, 35, QT_TRANSLATE_NOOP("ConsoleWindow", "Mic ON/OFF Teacher")),
                     Key("Key_Podsl", "Panel17", {54, 18, 36, 36}, 36, QT_TRANSLATE_NOOP("ConsoleWindow", "Play Media only Teacher")),
                     Key("Key_Beep", "Panel17", {6, 18, 36, 36}, 16, QT_TRANSLATE_NOOP("ConsoleWindow", "Beep Key for Teacher")),
                 });

    // The route monitor.
    Append(rows, {
                     Picture("Arow_onlyspeek_Teacher", "Panel7", {469, 79}, R::ArrowLeft, false),
                     Picture("Arow_onlyslucha_Teacher", "Panel7", {469, 23}, R::ArrowRight, false),
                     Picture("Image19", "Panel7", {324, 16}, R::Separator, true),
                     Picture("Arow_Rec_Media", "Panel7", {157, 23}, R::ArrowRight, false),
                     Picture("Arow_Play_Media", "Panel7", {157, 71}, R::ArrowLeft, false),
                     Label("Connect_Monitor", "Panel7", {280, 125}, QT_TRANSLATE_NOOP("ConsoleWindow", "Conect Monitor"), S::Title),
                     Picture("Arow_speek_and_slucha_Teacher", "Panel7", {469, 23}, R::SpeakListen, false),
                     Panel("Panel9", "Panel7", {344, 8, 121, 113}, Plain),
                     Panel("Panel8", "Panel7", {504, 8, 137, 113}, Plain),
                     Panel("Panel10", "Panel7", {16, 8, 137, 113}, Plain),
                     Panel("Panel11", "Panel7", {192, 8, 121, 113}, Plain),
                 });
    // Every picture and label here starts hidden. Panel12 fills the lower part of Panel9 exactly,
    // as 56 + 57 = 113, and its children count from its own corner: ik_Group2 at (61, 9) lies at
    // (61, 65) in Panel9. The caption "All" stands midway between G1 and G2, at 51 between 33 and
    // 69, so it reads as belonging to both group pictures.
    Append(rows,
           {
               Picture("Uczen_2_z_pary_rozmowy_z_teacher", "Panel9", {77, 15}, R::PartnerActive, false),
               Label("Number_2zpary_Student_for_speek_Teacher", "Panel9", {86, 37}, "24", S::Monitor, false),
               Picture("Uczen_1_z_pary_rozmowy_z_teacher", "Panel9", {13, 15}, R::StudentActive, false),
               Label("Number_Student_for_speek_Teacher", "Panel9", {22, 37}, "24", S::Monitor, false),
               Picture("Arow_pary_Teatcher", "Panel9", {45, 15}, R::PairLink, false),
               Panel("Panel12", "Panel9", {0, 56, 121, 57}, Plain),
               Picture("ik_Group2", "Panel12", {61, 9}, R::Group, false),
               Label("Lab_G2", "Panel12", {69, 41}, QT_TRANSLATE_NOOP("ConsoleWindow", "G2"), S::Monitor, false),
               Label("Label_All", "Panel12", {51, 41}, QT_TRANSLATE_NOOP("ConsoleWindow", "All"), S::Monitor, false),
               Label("Lab_G1", "Panel12", {33, 41}, QT_TRANSLATE_NOOP("ConsoleWindow", "G1"), S::Monitor, false),
               Picture("ik_Group1", "Panel12", {25, 9}, R::Group, false),
           });
    // Only the caption is shown from the start. The teacher and microphone pictures each occur
    // twice, once in the upper and once in the lower line, so a role does not identify a row here;
    // the name does.
    Append(rows, {
                     Picture("ik_Teacher", "Panel8", {61, 65}, R::Teacher, false),
                     Picture("ik_Teatcher_sluchawki", "Panel8", {58, 13}, R::Headphones, false),
                     Picture("ik_Teatcher_Mic", "Panel8", {21, 65}, R::MicOn, false),
                     Label("Lab_teacher_monitor", "Panel8", {45, 47}, QT_TRANSLATE_NOOP("ConsoleWindow", "Teacher"), S::GreyCaption),
                     Picture("ik_Teatcher_Mic_konv", "Panel8", {21, 13}, R::MicOn, false),
                     Picture("ik_Teacher_konw", "Panel8", {96, 13}, R::Teacher, false),
                 });
    // Built like Panel9, with a teacher picture added at the right. Panel10 is 137 wide against
    // 121, and half of the difference, 8, is added to every position on the lower strip: the group
    // pictures move from 25 and 61 to 33 and 69, the captions from 33, 51 and 69 to 41, 59 and 77.
    Append(rows,
           {
               Picture("Uczen_2_z_pary_rec", "Panel10", {65, 15}, R::PartnerActive, false),
               Label("Number_2_zpary_Student_for_speek_Rec", "Panel10", {72, 37}, "24", S::Monitor, false),
               Picture("Uczen_1_z_pary_rec", "Panel10", {5, 15}, R::StudentActive, false),
               Label("Number_Student_for_speek_Rec", "Panel10", {12, 37}, "24", S::Monitor, false),
               Picture("Arow_pary_Media", "Panel10", {37, 15}, R::PairLink, false),
               Picture("ik_Teatcher_Media_Rec", "Panel10", {97, 15}, R::Teacher, false),
               Panel("Panel13", "Panel10", {0, 56, 137, 57}, Plain),
               Picture("ik_Group2_Media", "Panel13", {69, 9}, R::Group, false),
               Picture("ik_Group1_Media", "Panel13", {33, 9}, R::Group, false),
               Label("Lab_G1_Media", "Panel13", {41, 41}, QT_TRANSLATE_NOOP("ConsoleWindow", "G1"), S::Monitor, false),
               Label("Lab_All_Media", "Panel13", {59, 41}, QT_TRANSLATE_NOOP("ConsoleWindow", "All"), S::Monitor, false),
               Label("Lab_G2_Media", "Panel13", {77, 41}, QT_TRANSLATE_NOOP("ConsoleWindow", "G2"), S::Monitor, false),
           });
    // Recording is above, playing below on Panel14. The source pictures of each part share one
    // place, (13, 15) above and (13, 9) below, and all start hidden. If two at one place were
    // shown together, the later row would cover the earlier. The tape numbers come after the tape
    // pictures, so they are drawn over them.
    Append(rows, {
                     Label("Label14", "Panel11", {54, 33}, QT_TRANSLATE_NOOP("ConsoleWindow", "Record"), S::GreyCaption),
                     Label("Label15", "Panel11", {56, 17}, QT_TRANSLATE_NOOP("ConsoleWindow", "Media"), S::GreyCaption),
                     Picture("ik_Media_Rec_Tape", "Panel11", {13, 15}, R::TapeActive, false),
                     Label("Lab_Media_Rec_Tape_Nr", "Panel11", {14, 12}, "1", S::SourceNumber, false),
                     Picture("ik_Media_Rec_PC", "Panel11", {13, 15}, R::PcActive, false),
                     Panel("Panel14", "Panel11", {0, 56, 121, 57}, Plain),
                     Picture("ik_Media_Play_PC", "Panel14", {13, 9}, R::PcActive, false),
                     Picture("Ik_Podsl_Teacher", "Panel14", {48, 9}, R::Headphones, false),
                     Picture("ik_Teatcher_Media_Play", "Panel14", {81, 9}, R::Teacher, false),
                     Picture("ik_Media_Play_TV", "Panel14", {13, 9}, R::TvActive, false),
                     Label("Lab_Media_Play", "Panel14", {62, 25}, QT_TRANSLATE_NOOP("ConsoleWindow", "Play"), S::GreyCaption),
                     Label("Lab_Media1", "Panel14", {56, 9}, QT_TRANSLATE_NOOP("ConsoleWindow", "Media"), S::GreyCaption),
                     Picture("ik_Media_Play_CD", "Panel14", {13, 9}, R::CdActive, false),
                     Picture("ik_Media_Play_Tape", "Panel14", {13, 9}, R::TapeActive, false),
                     Label("Lab_Media_Play_Tape_Nr", "Panel14", {14, 5}, "1", S::SourceNumber, false),
                 });
    return rows;
}

// The context must be the one given to QT_TRANSLATE_NOOP in the rows, otherwise no translation is
// found and the source text comes back. The number is put in after translating, so the translators
// see "Student %1" once instead of 24 texts, and a translation must keep the %1.
QString ShownText(const ControlRow& row) {
    QString text = QCoreApplication::translate("ConsoleWindow", row.text.c_str());
    return row.textNumber != 0 ? text.arg(row.textNumber) : text;
}

// A list of its own is needed because the rows are ordered for stacking: Key_G1 comes before the
// students there but is read after student 12 here. The names must match those in
// ConsoleControlRows. Both hold the same 41 keys, so a key added there needs an entry here.
std::vector<std::string> KeyReadingOrder() {
    std::vector<std::string> order;
    for (int s = 1; s <= 12; ++s)
        order.push_back("Key_S" + std::to_string(s));
    // Each group key follows its own twelve students, those of Panel2 here and those of Panel3
    // after the second loop.
    order.push_back("Key_G1");
    for (int s = 13; s <= 24; ++s)
        order.push_back("Key_S" + std::to_string(s));
    // Within recorders and players the sources come first and the ON/OFF key last, so a user
    // chooses a source before reaching the key that starts it.
    order.insert(order.end(),
                 {"Key_G2", "Key_Gr_All", "Key_Rec_Tape1", "Key_Rec_Tape2", "Key_Rec_PC", "Key_ON_OFF_REC",
                  "Key_Play_Tape1", "Key_Play_Tape2", "Key_Play_CD", "Key_Play_TV", "Key_Play_PC",
                  "Key_ON_OFF_Play", "Key_Pair", "Key_Beep", "Key_Podsl", "Key_Mic"});
    return order;
}

} // namespace sorvan
