// Text that fits its place: a label keeps its designed place and size, and a face wider than the one it
// was designed for (a machine without the installed fonts) gets a smaller size rather than a cut text.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace sorvan {

// Below this a smaller size would no longer be read; the text is cut rather than made smaller still.
inline constexpr int SmallestFittedPixelSize = 6;

// The room one line of text takes in font: its advance or its ink, whichever is wider (an italic's last
// letter leans past its advance), and the line's height.
QSize TextExtent(const QFont& font, const QString& text);

// The narrowest the face is drawn (percent of its width) before its size goes down.
inline constexpr int NarrowestFittedStretch = 85;

// The font in which text fits in room: the font itself when the text fits; else the face drawn
// narrower, keeping its designed height, down to NarrowestFittedStretch; else, that narrow, at the
// largest smaller pixel size that fits.
QFont FontToFit(const QFont& font, const QString& text, const QSize& room);

// A label of fixed size: its font fits its text into its contents.
void ShrinkToFit(QLabel& label);

// A label that sizes itself to its text: its font fits its text into width pixels, then it takes its size.
void ShrinkToFitWidth(QLabel& label, int width);

} // namespace sorvan
