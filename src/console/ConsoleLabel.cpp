#include "console/ConsoleLabel.h"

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
    auto found = layouts_.constFind(text);
    if (found != layouts_.constEnd())
        return *found;
    Layout layout;
    layout.text.setTextFormat(Qt::PlainText);
    layout.text.setText(text);
    layout.text.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.text.prepare(QTransform(), font());
    // As QLabel measures a single line of plain text.
    const QFontMetrics metrics(font());
    layout.size = QSize(metrics.horizontalAdvance(text), metrics.height());
    return *layouts_.insert(text, std::move(layout));
}

void ConsoleLabel::SetTextColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void ConsoleLabel::SetScale(qreal scale) {
    if (designedPixelSize_ == 0)
        designedPixelSize_ = font().pixelSize();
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
