// The main window's controls as data: one row a control, in creation (and drawing) order, each with its
// parent, place, size, first visibility and look. The window is built from these rows alone.
#pragma once

#include "console/ConsolePanel.h"
#include "console/PictureRole.h"

#include <QRect>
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
    QRect place;        // left, top, width, height within the parent's inner area
    bool shown = true;  // at start
    std::string text;   // a label's caption; a picture's hint
    LabelStyle style = LabelStyle::GreyCaption;
    PictureRole picture = PictureRole::StudentIdle;
    PanelLook panel;
    std::string clickKey;  // a picture that answers a click: the key control whose key it sends
    bool hintShown = true; // a key's hint display
};

// The name of the window's client area as a parent.
inline constexpr const char* ClientAreaName = "Program";

std::vector<ControlRow> ConsoleControlRows();

} // namespace sorvan
