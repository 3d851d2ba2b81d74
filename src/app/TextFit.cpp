/*
 * Measures one line of text and adapts a font until it fits. FontToFit does the search using
 * TextExtent, and the label functions differ in the room they give it.
 */
#include "TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace sorvan {

QSize TextExtent(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    // right() is left + width - 1: ink from 2, 10 wide, ends at 12, while ink from -1 needs its
    // full width of 10.
    const QRect ink = metrics.boundingRect(text);
    return {std::max({metrics.horizontalAdvance(text), ink.right() + 1, ink.width()}), metrics.height()};
}

QFont FontToFit(const QFont& font, const QString& text, const QSize& room) {
    QFont fitted = font;
    int size = font.pixelSize();
    if (size <= 0)
        return font; // a point-sized font is not ours to change
    auto fits = [&] {
        const QSize extent = TextExtent(fitted, text);
        return extent.width() <= room.width() && extent.height() <= room.height();
    };
    if (fits())
        return fitted;
    const int designed = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    // A face at 100 is tried at 95, 90 and 85.
    for (int stretch = designed - 5; stretch >= NarrowestFittedStretch; stretch -= 5) {
        fitted.setStretch(stretch);
        if (fits())
            return fitted;
    }
    // The last stretch tried is kept; at the smallest size the loop ends even if the text still
    // overflows.
    while (!fits() && size > SmallestFittedPixelSize)
        fitted.setPixelSize(--size);
    return fitted;
}

void ShrinkToFit(QLabel& label) {
    label.setFont(FontToFit(label.font(), label.text(), label.contentsRect().size()));
}

void ShrinkToFitWidth(QLabel& label, int width) {
    // Any height will do: the label grows to its text.
    label.setFont(FontToFit(label.font(), label.text(), QSize(width, QWIDGETSIZE_MAX)));
    label.adjustSize();
}

} // namespace sorvan
