// The keys of the control unit that the console sends, and their command texts.
#pragma once

#include <array>
#include <string_view>

namespace sorvan {

// A key command: "ST", two digits, "D", a blank, "ST", the same two digits, "U". Nothing is appended.
inline constexpr std::size_t KeyCommandLength = 11;

// Key 8 is sent by the link itself to probe the unit; no console control sends it.
inline constexpr int LinkKeyNumber = 8;
inline constexpr std::string_view LinkKey = "ST08D ST08U";

// One console key: a control on the main window that sends one key of the unit.
struct ConsoleKey {
    int number;                // key number, 1 to 48
    std::string_view command;  // the 11-character command text
    std::string_view control;  // object name of the key control on the main window
    std::string_view hint;     // the key's tooltip
    std::string_view handler;  // name of the main window's click handler
    int lampFlag;              // flag of the state image whose lamp is drawn at this key
};

// Every key the console sends from a control, in key-number order. The link key is not among them.
inline constexpr std::array<ConsoleKey, 41> ConsoleKeys{{
    {1, "ST01D ST01U", "Key_S1", "Student 1", "u1Click", 0},
    {2, "ST02D ST02U", "Key_S2", "Student 2", "u2Click", 1},
    {3, "ST03D ST03U", "Key_S3", "Student 3", "u3Click", 2},
    {4, "ST04D ST04U", "Key_S4", "Student 4", "u4Click", 3},
    {5, "ST05D ST05U", "Key_S5", "Student 5", "u5Click", 4},
    {6, "ST06D ST06U", "Key_S6", "Student 6", "u6Click", 5},
    {7, "ST07D ST07U", "Key_G1", "Set Group G1", "Grupa1Click", 6},
    {9, "ST09D ST09U", "Key_S7", "Student 7", "u7Click", 8},
    {10, "ST10D ST10U", "Key_S8", "Student 8", "u8Click", 9},
    {11, "ST11D ST11U", "Key_S9", "Student 9", "u9Click", 10},
    {12, "ST12D ST12U", "Key_S10", "Student 10", "u10Click", 11},
    {13, "ST13D ST13U", "Key_S11", "Student 11", "u11Click", 12},
    {14, "ST14D ST14U", "Key_S12", "Student 12", "u12Click", 13},
    {15, "ST15D ST15U", "Key_Gr_All", "Set Group All", "AllClick", 14},
    {16, "ST16D ST16U", "Key_Beep", "Beep Key for Teacher", "Key_BeepClick", 15},
    {17, "ST17D ST17U", "Key_S13", "Student 13", "u13Click", 16},
    {18, "ST18D ST18U", "Key_S14", "Student 14", "u14Click", 17},
    {19, "ST19D ST19U", "Key_S15", "Student 15", "u15Click", 18},
    {20, "ST20D ST20U", "Key_S16", "Student 16", "u16Click", 19},
    {21, "ST21D ST21U", "Key_S17", "Student 17", "u17Click", 20},
    {22, "ST22D ST22U", "Key_S18", "Student 18", "u18Click", 21},
    {23, "ST23D ST23U", "Key_G2", "Set Group G2", "Grupa2Click", 22},
    {25, "ST25D ST25U", "Key_S19", "Student 19", "u19Click", 24},
    {26, "ST26D ST26U", "Key_S20", "Student 20", "u20Click", 25},
    {27, "ST27D ST27U", "Key_S21", "Student 21", "u21Click", 26},
    {28, "ST28D ST28U", "Key_S22", "Student 22", "u22Click", 27},
    {29, "ST29D ST29U", "Key_S23", "Student 23", "u23Click", 28},
    {30, "ST30D ST30U", "Key_S24", "Student 24", "u24Click", 29},
    {33, "ST33D ST33U", "Key_Pair", "Set Pair", "_ParyClick", 32},
    {35, "ST35D ST35U", "Key_Mic", "Mic ON/OFF Teacher", "_MikrofonClick", 35},
    {36, "ST36D ST36U", "Key_Podsl", "Play Media only Teacher", "Key_PodslClick", 34},
    {38, "ST38D ST38U", "Key_ON_OFF_Play", "ON/OFF Selected Player", "Key_ON_OFF_PlayClick", 37},
    {39, "ST39D ST39U", "Key_ON_OFF_REC", "ON/OFF Selected Recorder", "Key_ON_OFF_RECClick", 38},
    {41, "ST41D ST41U", "Key_Play_Tape1", "Tape Player 1", "Key_Play_Tape1Click", 47},
    {42, "ST42D ST42U", "Key_Play_CD", "CD Player", "Key_Play_CDClick", 44},
    {43, "ST43D ST43U", "Key_Play_PC", "PC Player", "Key_Play_PCClick", 41},
    {44, "ST44D ST44U", "Key_Play_Tape2", "Tape Player 2", "Key_Play_Tape2Click", 46},
    {45, "ST45D ST45U", "Key_Play_TV", "TV/Video Player", "Key_Play_TVClick", 42},
    {46, "ST46D ST46U", "Key_Rec_Tape1", "Tape Recorder 1", "Key_Rec_Tape1Click", 40},
    {47, "ST47D ST47U", "Key_Rec_PC", "PC Recorder", "Key_Rec_PCClick", 43},
    {48, "ST48D ST48U", "Key_Rec_Tape2", "Tape Recorder 2", "Key_Rec_Tape2Click", 45},
}};

// The command text of a key the console sends (a console key or the link key); empty for any other number.
std::string_view KeyCommandText(int key);

// The console key with this number, or nullptr (also for the link key).
const ConsoleKey* FindConsoleKey(int key);

// The console key whose control has this object name, or nullptr.
const ConsoleKey* FindConsoleKey(std::string_view control);

// Students 1 to 24: six to a line of the status frame, bits 0 to 5. Their keys follow their flags by one.
inline constexpr int StudentCount = 24;
constexpr int StudentFlag(int student) { return 8 * ((student - 1) / 6) + (student - 1) % 6; }
constexpr int StudentKey(int student) { return StudentFlag(student) + 1; }
// The other student of the pair: student + 1 for an odd student, student - 1 for an even one.
constexpr int PairPartner(int student) { return student % 2 ? student + 1 : student - 1; }

} // namespace sorvan
