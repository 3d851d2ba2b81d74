// The console's fixed colours. The window keeps one look on every desktop, so the system colours it was
// designed with are mapped to the classic values rather than taken from the desktop theme.
#pragma once

#include <QColor>

namespace sorvan::ConsoleColours {

// Button face: the classic light warm grey of panels and the window background.
inline const QColor BtnFace{0xD4, 0xD0, 0xC8};
// Grey text: the labels' designed colour before the first frame.
inline const QColor GrayText{0x80, 0x80, 0x80};
// Window text: black.
inline const QColor WindowText{0x00, 0x00, 0x00};
// Inactive caption text: an idle number or group label. A dark slate grey, apart from both the grey
// text of the first look and the navy of an active label, and readable on the button face.
inline const QColor InactiveCaptionText{0x4E, 0x5A, 0x60};
// Bevel edges of panels and keys.
inline const QColor BtnHighlight{0xFF, 0xFF, 0xFF};
inline const QColor BtnShadow{0x80, 0x80, 0x80};
inline const QColor WindowFrame{0x00, 0x00, 0x00};

// Exact colours.
inline const QColor Teal{0x00, 0x80, 0x80};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Maroon{0x80, 0x00, 0x00};
// A set-up that stopped short: a clear red, apart from the black of the notes (4.8:1 on the button face).
inline const QColor Alarm{0xB0, 0x00, 0x00};

// The keyboard focus mark on a key: two contrasting colours, so it shows on any part of the artwork.
inline const QColor FocusDark{0x00, 0x00, 0x00};
inline const QColor FocusLight{0xFF, 0xFF, 0x00};

} // namespace sorvan::ConsoleColours
