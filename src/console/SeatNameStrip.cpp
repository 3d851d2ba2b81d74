#include "console/SeatNameStrip.h"
#include "console/PointToolTip.h"

#include "console/ConsoleColours.h"
#include "console/ConsoleScale.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorvan {

namespace {

// The pair panel is 89 designed pixels wide; its seats meet at 44.
constexpr int DesignedWidth = 89;
constexpr int DesignedMiddle = 44;
// A name tag's light ground: lighter than the panels, so the band reads as a label, not as a lamp.
const QColor Ground{0xFA, 0xF8, 0xF0};

} // namespace

SeatNameStrip::SeatNameStrip(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QStaticText& text : shown_) {
        text.setTextFormat(Qt::PlainText); // names are the teacher's own text, never markup
        text.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    hide();
}

int SeatNameStrip::NamePixelSize(qreal scale) {
    return std::max(DesignedPixelSize, int(std::lround(DesignedPixelSize * std::sqrt(scale))));
}

void SeatNameStrip::SetNames(const QStringList& odd, const QStringList& even, const QString& oddTip,
                             const QString& evenTip) {
    if (names_[0] == odd && names_[1] == even && tips_[0] == oddTip && tips_[1] == evenTip)
        return;
    names_ = {odd, even};
    tips_ = {oddTip, evenTip};
    Layout();
    setVisible(HasNames());
    update();
}

qreal SeatNameStrip::Scale() const {
    return qreal(width()) / DesignedWidth;
}

// As wide as the pair panel's border line at this scale.
int SeatNameStrip::Line() const {
    return std::max(1, ScaleCoordinate(1, Scale()));
}

QRect SeatNameStrip::Half(int half) const {
    const int middle = ScaleCoordinate(DesignedMiddle, Scale());
    const int line = Line();
    // Inside the frame: the left and right lines continue the pair panel's, the bottom one closes it.
    return half == 0 ? QRect(line, 0, middle - line, height() - line)
                     : QRect(middle + line, 0, width() - middle - 2 * line, height() - line);
}

void SeatNameStrip::Layout() {
    // A band without names stays hidden: nothing to lay out, and no font to load at start-up.
    if (!HasNames()) {
        for (QStaticText& text : shown_)
            text.setText(QString());
        return;
    }
    QFont face = font();
    face.setPixelSize(NamePixelSize(Scale()));
    face.setBold(false);
    setFont(face);
    const QFontMetrics metrics(face);
    for (int half = 0; half < 2; ++half) {
        const int room = std::max(0, Half(half).width() - 2);
        const QStringList& forms = names_[std::size_t(half)];
        const auto fitting = std::find_if(forms.begin(), forms.end(), [&](const QString& form) {
            return metrics.horizontalAdvance(form) <= room;
        });
        QStaticText& text = shown_[std::size_t(half)];
        text.setText(fitting != forms.end() ? *fitting
                     : forms.isEmpty()      ? QString()
                                            : metrics.elidedText(forms.last(), Qt::ElideRight, room));
        text.prepare(QTransform(), face);
    }
}

void SeatNameStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void SeatNameStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int line = Line();
    painter.fillRect(rect(), ConsoleColours::WindowFrame);
    painter.setFont(font());
    painter.setPen(ConsoleColours::WindowText);
    for (int half = 0; half < 2; ++half) {
        const QRect box = Half(half);
        painter.fillRect(box, Ground);
        const QStaticText& text = shown_[std::size_t(half)];
        const QSizeF size = text.size();
        painter.drawStaticText(QPointF(box.left() + (box.width() - size.width()) / 2,
                                       box.top() + (box.height() - size.height()) / 2),
                               text);
    }
    // The seats' divide is a quieter line than the frame.
    const QRect left = Half(0);
    painter.fillRect(QRect(left.right() + 1, 0, line, left.height()), ConsoleColours::BtnShadow);
}

QString SeatNameStrip::ToolTipAt(QPoint point) const {
    const std::size_t half = point.x() < Half(1).left() ? 0 : 1;
    return names_[half].isEmpty() ? QString() : tips_[half];
}

// Resting on a name shows it whole, as the seat's key does.
bool SeatNameStrip::event(QEvent* event) {
    if (AnswerPointToolTip(*this, event, [this](QPoint point) { return ToolTipAt(point); }))
        return true;
    return QWidget::event(event);
}

} // namespace sorvan
