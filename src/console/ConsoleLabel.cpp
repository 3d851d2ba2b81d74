/*
 * Draws one line of plain text from a cached layout, either in the label's own paint event or,
 * after one of the two PaintWithPanel calls, when its panel calls PaintAt. Measuring, sizing and
 * painting all go through LayoutOf, so they work from the same text and font. Once the panel
 * paints the label, a change of colour, caption, place or visibility ends in MarkOnParent, which
 * has the parent repaint the area concerned.
 */
#include "console/ConsoleLabel.h"

#include "console/ConsolePanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorvan {

ConsoleLabel::ConsoleLabel(QWidget* parent) : QLabel(parent) {
    // Texts from outside are never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

const ConsoleLabel::Layout& ConsoleLabel::LayoutOf(const QString& text) const {
    for (const auto& [caption, layout] : layouts_)
        if (caption == text)
            return layout;
    Layout layout;
    layout.text.setTextFormat(Qt::PlainText);
    layout.text.setText(text);
    layout.text.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.text.prepare(QTransform(), font());
    // As QLabel measures a single line of plain text.
    const QFontMetrics metrics(font());
    layout.size = QSize(metrics.horizontalAdvance(text), metrics.height());
    // Antialiased edges may lie a pixel beyond the glyphs' own bounds.
    layout.ink = metrics.boundingRect(text)
                     .translated(0, metrics.ascent())
                     .adjusted(-1, -1, 1, 1)
                     .united(QRect(QPoint(), layout.size));
    layouts_.emplace_back(text, std::move(layout));
    // The reference points into the vector. Use it before LayoutOf is called with another text,
    // since a new entry may move the others, and before the font changes, which empties the list.
    return layouts_.back().second;
}

void ConsoleLabel::SetTextColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    if (paintedWithPanel_)
        MarkPlace();
    else if (!isHidden())
        MarkOnParent(geometry()); // the label is transparent: its parent repaints below it anyway
}

void ConsoleLabel::MarkOnParent(const QRect& rect) {
    if (auto* panel = qobject_cast<ConsolePanel*>(parentWidget()))
        panel->MarkDirty(rect);
    else if (QWidget* parent = parentWidget())
        parent->update(rect);
}

void ConsoleLabel::PaintWithPanel(bool shown) {
    paintedWithPanel_ = true;
    shown_ = shown;
    // The base class is called directly: with paintedWithPanel_ set, this class's own setVisible
    // would change only shown_ and leave the widget as it is.
    QLabel::setVisible(false);
}

void ConsoleLabel::PaintWithPanelKeepingWidget() {
    paintedWithPanel_ = true;
    keepsWidget_ = true;
    shown_ = !isHidden();
    // Qt skips painting a widget whose updates are off; its panel paints the caption in its place.
    setUpdatesEnabled(false);
}

void ConsoleLabel::setVisible(bool visible) {
    if (!paintedWithPanel_ || keepsWidget_)
        QLabel::setVisible(visible);
    if (!paintedWithPanel_)
        return;
    if (visible == shown_)
        return;
    shown_ = visible;
    MarkOnParent(PaintedArea());
}

void ConsoleLabel::MarkPlace(const QRect& also) {
    if (!shown_)
        return;
    MarkOnParent(also.isNull() ? PaintedArea() : PaintedArea().united(also));
}

void ConsoleLabel::SetCaption(const QString& caption) {
    // Taken before the text and size change, as PaintedArea knows only the current ones. Without
    // it a shorter caption would leave the end of the longer one on the panel.
    const QRect was = PaintedArea();
    setText(caption);
    adjustSize();
    if (paintedWithPanel_)
        MarkPlace(was);
}

void ConsoleLabel::MoveTo(QPoint topLeft) {
    const QRect was = PaintedArea();
    move(topLeft);
    if (paintedWithPanel_)
        MarkPlace(was);
}

void ConsoleLabel::PaintAt(QPainter& painter, QPoint topLeft) const {
    const Layout& layout = LayoutOf(text());
    painter.setFont(font());
    painter.setPen(colour_);
    painter.drawStaticText(QPointF(topLeft.x(), topLeft.y() + (height() - layout.text.size().height()) / 2),
                           layout.text);
}

QRect ConsoleLabel::PaintedArea() const {
    const Layout& layout = LayoutOf(text());
    const int drawnTop = (height() - layout.text.size().toSize().height()) / 2;
    return layout.ink.translated(pos() + QPoint(0, drawnTop)).united(geometry());
}

void ConsoleLabel::SetScale(qreal scale) {
    if (designedPixelSize_ == 0)
        designedPixelSize_ = font().pixelSize();
    // Counted from the designed size each time, so rounding does not add up over repeated
    // scalings: 11 pixels at 1.5 give 16.5, rounded to 17, and a later scale of 1 gives 11 again.
    const int pixelSize = std::max(1, int(std::lround(designedPixelSize_ * scale)));
    if (font().pixelSize() == pixelSize)
        return;
    QFont scaled = font();
    scaled.setPixelSize(pixelSize);
    setFont(scaled);
}

QSize ConsoleLabel::sizeHint() const {
    return LayoutOf(text()).size;
}

QSize ConsoleLabel::minimumSizeHint() const {
    return sizeHint();
}

void ConsoleLabel::changeEvent(QEvent* event) {
    // The layouts hold glyphs and sizes of the old font. They go before the base class reacts, so
    // whatever it measures is laid out anew.
    if (event->type() == QEvent::FontChange)
        layouts_.clear();
    QLabel::changeEvent(event);
}

void ConsoleLabel::paintEvent(QPaintEvent*) {
    const Layout& layout = LayoutOf(text());
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(colour_);
    // Vertically centred, as a label shows one line.
    painter.drawStaticText(QPointF(0, (height() - layout.text.size().height()) / 2), layout.text);
}

} // namespace sorvan
