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

// One key that the console sends when the teacher clicks it.
struct ConsoleKey {
    int number;               // key number, 1 to 48
    std::string_view command; // the 11-character command text
    int lampFlag;             // flag of the state image that the key's function lights
};

// Every key the console sends on a click, in key-number order. The link key is not among them.
inline constexpr std::array<ConsoleKey, 41> ConsoleKeys{{
    {1, "ST01D ST01U", 0},   {2, "ST02D ST02U", 1},   {3, "ST03D ST03U", 2},   {4, "ST04D ST04U", 3},
    {5, "ST05D ST05U", 4},   {6, "ST06D ST06U", 5},   {7, "ST07D ST07U", 6},   {9, "ST09D ST09U", 8},
    {10, "ST10D ST10U", 9},  {11, "ST11D ST11U", 10}, {12, "ST12D ST12U", 11}, {13, "ST13D ST13U", 12},
    {14, "ST14D ST14U", 13}, {15, "ST15D ST15U", 14}, {16, "ST16D ST16U", 15}, {17, "ST17D ST17U", 16},
    {18, "ST18D ST18U", 17}, {19, "ST19D ST19U", 18}, {20, "ST20D ST20U", 19}, {21, "ST21D ST21U", 20},
    {22, "ST22D ST22U", 21}, {23, "ST23D ST23U", 22}, {25, "ST25D ST25U", 24}, {26, "ST26D ST26U", 25},
    {27, "ST27D ST27U", 26}, {28, "ST28D ST28U", 27}, {29, "ST29D ST29U", 28}, {30, "ST30D ST30U", 29},
    {33, "ST33D ST33U", 32}, {35, "ST35D ST35U", 35}, {36, "ST36D ST36U", 34}, {38, "ST38D ST38U", 37},
    {39, "ST39D ST39U", 38}, {41, "ST41D ST41U", 47}, {42, "ST42D ST42U", 44}, {43, "ST43D ST43U", 41},
    {44, "ST44D ST44U", 46}, {45, "ST45D ST45U", 42}, {46, "ST46D ST46U", 40}, {47, "ST47D ST47U", 43},
    {48, "ST48D ST48U", 45},
}};

// The command text of a key the console sends (a console key or the link key); empty for any other number.
std::string_view KeyCommandText(int key);

// The console key with this number, or nullptr (also for the link key).
const ConsoleKey* FindConsoleKey(int key);

// Students 1 to 24: six to a line of the status frame, bits 0 to 5. Their keys follow their flags by one.
inline constexpr int StudentCount = 24;
constexpr int StudentFlag(int student) {
    return 8 * ((student - 1) / 6) + (student - 1) % 6;
}
constexpr int StudentKey(int student) {
    return StudentFlag(student) + 1;
}
// The other student of the pair: student + 1 for an odd student, student - 1 for an even one.
constexpr int PairPartner(int student) {
    return student % 2 ? student + 1 : student - 1;
}

} // namespace sorvan
