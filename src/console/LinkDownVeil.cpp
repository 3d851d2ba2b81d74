/*
 * Covers its parent with a translucent wash and a box of up to three texts: message, advice and
 * reason. The setters only store state and ask for a repaint; Arrange works the layout out afresh
 * from the texts, fonts, scale and size whenever it is needed. Painting and TextBox both use
 * Arrange, so the area reported is the area drawn.
 */
#include "console/LinkDownVeil.h"

#include "console/ConsoleColours.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorvan {

namespace {

// The texts stand over the route monitor: the dialogs open over the upper part of the console.
constexpr int DesignedMonitorTop = 296;
// These sizes are in designed pixels; Arrange multiplies them by the scale.
constexpr int DesignedMonitorHeight = 145;
constexpr int Padding = 12;
constexpr int Gap = 6;

} // namespace

LinkDownVeil::LinkDownVeil(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LinkDownVeil"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    // The veil stands in no layout, so watching the parent's resize events is what keeps it
    // covering the whole.
    parent->installEventFilter(this);
    hide();
    UpdateAccessibleText();
}

QString LinkDownVeil::Message() {
    return QCoreApplication::translate("LinkDownVeil", "No connection to the control unit");
}

QString LinkDownVeil::Advice() {
    return QCoreApplication::translate(
        "LinkDownVeil", "Switch the control unit on and check its cable. Sorvan reconnects by itself.");
}

QString LinkDownVeil::ShownAdvice() const {
    // The role counts only together with a reason: with an empty reason the advice is shown
    // whatever the role.
    return !reason_.isEmpty() && role_ == ReasonRole::InsteadOfAdvice ? QString() : Advice();
}

void LinkDownVeil::SetReason(const QString& reason, ReasonRole role) {
    if (reason == reason_ && role == role_)
        return;
    reason_ = reason;
    role_ = role;
    // The description holds the advice and the reason, so it has to be made again along with the
    // repaint.
    UpdateAccessibleText();
    update();
}

void LinkDownVeil::SetScale(qreal scale) {
    if (qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    update();
}

// The name is the message; the description what to do and why. Setting them tells assistive tools.
void LinkDownVeil::UpdateAccessibleText() {
    setAccessibleName(Message());
    const QString advice = ShownAdvice();
    // When one of the two is empty, joining them directly gives the other alone, without a stray
    // space.
    setAccessibleDescription(reason_.isEmpty() || advice.isEmpty() ? advice + reason_
                                                                   : advice + QLatin1Char(' ') + reason_);
}

void LinkDownVeil::changeEvent(QEvent* event) {
    // The message and the advice are read afresh when painted; the accessible texts are kept.
    if (event->type() == QEvent::LanguageChange) {
        UpdateAccessibleText();
        update();
    }
    QWidget::changeEvent(event);
}

bool LinkDownVeil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only watched, not consumed, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

QFont LinkDownVeil::TitleFont() const {
    QFont font = this->font();
    // Qt needs a pixel size above zero, hence the floor of 1. At scale 2 the title is 30 pixels.
    font.setPixelSize(std::max(1, int(std::lround(15 * scale_))));
    font.setBold(true);
    return font;
}

QFont LinkDownVeil::TextFont(bool bold) const {
    QFont font = this->font();
    font.setPixelSize(std::max(1, int(std::lround(12 * scale_))));
    font.setBold(bold);
    return font;
}

// Measures the texts, sizes the box around them, places the box over the route monitor and then
// stacks the texts inside it. The fonts and wrap flags here must match those in paintEvent, or the
// texts will not fit their rectangles.
LinkDownVeil::Layout LinkDownVeil::Arrange() const {
    const int pad = int(std::lround(Padding * scale_));
    const int gap = int(std::lround(Gap * scale_));
    // Two pads go inside the box and two stay outside it. At scale 1 and a width of 680 the text
    // gets at most 632, the box 656, and 12 pixels remain on each side.
    const int maxText = std::max(10, width() - 4 * pad);
    const QFontMetrics titleMetrics(TitleFont());
    const QFontMetrics adviceMetrics(TextFont(false));
    const QFontMetrics reasonMetrics(TextFont(true));
    const QRect title = titleMetrics.boundingRect(Message());
    const QString adviceText = ShownAdvice();
    const QRect advice = adviceText.isEmpty() ? QRect()
                                              : adviceMetrics.boundingRect(QRect(0, 0, maxText, height()),
                                                                           Qt::TextWordWrap, adviceText);
    const QRect reason = reason_.isEmpty() ? QRect()
                                           : reasonMetrics.boundingRect(QRect(0, 0, maxText, height()),
                                                                        Qt::TextWordWrap, reason_);
    // The title is measured on one line, without wrapping, so it can exceed the limit; the box is
    // capped all the same.
    const int textWidth = std::min(maxText, std::max({title.width(), advice.width(), reason.width()}));
    const int textHeight = title.height() + (adviceText.isEmpty() ? 0 : gap + advice.height()) +
                           (reason_.isEmpty() ? 0 : gap + reason.height());
    Layout layout;
    layout.box = QRect(0, 0, textWidth + 2 * pad, textHeight + 2 * pad);
    const QRect monitor(0, int(std::lround(DesignedMonitorTop * scale_)), width(),
                        int(std::lround(DesignedMonitorHeight * scale_)));
    // At scale 1 the monitor spans rows 296 to 440, so the box is centred on row 368.
    layout.box.moveCenter(monitor.center());
    if (layout.box.bottom() >= height())
        layout.box.moveBottom(height() - 1);
    // Comes after the bottom check so that it wins: a box taller than the veil keeps its top, with
    // the title, in view.
    if (layout.box.top() < 0)
        layout.box.moveTop(0);
    const QRect inner = layout.box.adjusted(pad, pad, -pad, -pad);
    layout.title = QRect(inner.left(), inner.top(), inner.width(), title.height());
    // QRect's bottom is its last row, not the one after it, hence the 1: a title 18 high at 300
    // ends at 317 and the advice starts at 324.
    layout.advice = QRect(inner.left(), layout.title.bottom() + 1 + gap, inner.width(), advice.height());
    // Without the advice, the reason stands right under the title.
    const int reasonTop =
        adviceText.isEmpty() ? layout.title.bottom() + 1 + gap : layout.advice.bottom() + 1 + gap;
    layout.reason = QRect(inner.left(), reasonTop, inner.width(), reason.height());
    return layout;
}

QRect LinkDownVeil::TextBox() const {
    return Arrange().box;
}

void LinkDownVeil::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The panels' own face colour, most of the way opaque: the old lamps stay faintly visible.
    QColor wash = ConsoleColours::BtnFace;
    wash.setAlpha(200);
    // An alpha of 200 out of 255 lets a little over a fifth of the picture beneath show through.
    painter.fillRect(rect(), wash);

    const Layout layout = Arrange();
    painter.setPen(ConsoleColours::BtnShadow);
    painter.setBrush(ConsoleColours::BtnFace);
    // A one-pixel pen draws a rectangle's right and bottom lines one pixel beyond its size, so it
    // is made smaller to keep the frame within the box.
    painter.drawRect(layout.box.adjusted(0, 0, -1, -1));
    painter.setPen(ConsoleColours::WindowText);
    painter.setFont(TitleFont());
    painter.drawText(layout.title, Qt::AlignCenter, Message());
    painter.setFont(TextFont(false));
    // Without advice the string is empty and nothing is drawn, so this needs no check.
    painter.drawText(layout.advice, Qt::AlignHCenter | Qt::TextWordWrap, ShownAdvice());
    if (!reason_.isEmpty()) {
        painter.setFont(TextFont(true));
        painter.setPen(ConsoleColours::Maroon);
        painter.drawText(layout.reason, Qt::AlignHCenter | Qt::TextWordWrap, reason_);
    }
}

} // namespace sorvan
