/*
 * Paints an unfocused field's overlong text itself, on the style's own panel, and leaves the other
 * cases to QLineEdit. Shortening, drawing and the tooltip measure against the same text rectangle,
 * so they agree on what fits. Changes of text or size refresh the tooltip, and changes of focus
 * repaint the field.
 */
#include "ElidedLineEdit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace sorvan {

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { UpdateToolTip(); });
}

// The style's contents area less the text margins and the inner margin: 100 pixels with no text
// margins leave 96.
QRect ElidedLineEdit::TextRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // QLineEdit's own inner margin of 2 pixels on each side.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(margins)
        .adjusted(2, 0, -2, 0);
}

QString ElidedLineEdit::ShownText() const {
    if (hasFocus())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextRect().width());
}

// Does not use ShownText, which returns the whole text while the field has focus and would so
// clear the tooltip of a long text.
void ElidedLineEdit::UpdateToolTip() {
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, TextRect().width());
    setToolTip(shown == text() ? QString() : text());
}

void ElidedLineEdit::paintEvent(QPaintEvent* event) {
    // An empty or fitting text also goes to QLineEdit, which draws the placeholder.
    if (hasFocus() || ShownText() == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownText());
}

void ElidedLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    UpdateToolTip();
}

void ElidedLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    update();
}

void ElidedLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    update();
}

} // namespace sorvan
