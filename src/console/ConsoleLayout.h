// The main window's controls as data: one row a control, in creation (and drawing) order, each with its
// parent, place, size, first visibility and look. The window is built from these rows alone.
#pragma once

#include "console/ConsolePanel.h"
#include "console/PictureRole.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

namespace sorvan {

enum class ControlKind { Panel, Picture, Label, Key };

// The recurring label looks.
enum class LabelStyle {
    GreyCaption,  // 13 px bold, grey text
    Monitor,      // 13 px bold, blue
    SourceNumber, // 16 px bold, window text
    Title,        // 13 px bold, window text
};

struct ControlRow {
    ControlKind kind = ControlKind::Panel;
    std::string name;
    std::string parent; // "Program" for the window's client area
    QPoint at;          // left, top within the parent's inner area
    QSize size;         // panels and keys; a picture has its drawing's size, a label its caption's
    bool shown = true;  // at start
    std::string text;   // a label's caption; a picture's or a key's hint; English, translated when shown
    int textNumber = 0; // put in the text's "%1" (0: none)
    LabelStyle style = LabelStyle::GreyCaption;
    PictureRole picture = PictureRole::StudentIdle;
    PanelLook panel;
    int key = 0;           // a key's number; for a picture, the key it sends when clicked (0: none)
    bool hintShown = true; // a key's hint display
};

// The name of the window's client area as a parent.
inline constexpr const char* ClientAreaName = "Program";

std::vector<ControlRow> ConsoleControlRows();

// A row's text in the language in use: a caption or hint, its number put in; digits stay as they are.
QString ShownText(const ControlRow& row);

// Every key, in the order Tab and the arrow keys visit them: the student block row by row (each group's
// students, then its group key, then All), the recorders and the players as they are read in their
// panels, then the pair key and the teacher's keys from left to right.
std::vector<std::string> KeyReadingOrder();

} // namespace sorvan
