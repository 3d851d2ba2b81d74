#include "console/LinkDownVeil.h"

#include "console/ConsoleColours.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace sorvan {

LinkDownVeil::LinkDownVeil(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LinkDownVeil"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    hide();
}

QString LinkDownVeil::Message() {
    return QCoreApplication::translate("LinkDownVeil", "No connection to the control unit");
}

void LinkDownVeil::SetDetails(const QStringList& details) {
    details_ = details;
    update();
}

void LinkDownVeil::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The panels' own face colour, most of the way opaque: the old lamps stay faintly visible.
    QColor wash = ConsoleColours::BtnFace;
    wash.setAlpha(200);
    painter.fillRect(rect(), wash);

    QFont font = this->font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    const QString message = Message();
    const QRect title = painter.fontMetrics().boundingRect(message);

    // The details wrap within most of the window's width, in the console's ordinary face.
    QFont detailFont = this->font();
    detailFont.setPixelSize(12);
    const QFontMetrics detailMetrics(detailFont);
    const int detailWidth = width() - 80;
    const QString details = details_.join(QLatin1Char('\n'));
    const QRect detail = details.isEmpty() ? QRect()
                                           : detailMetrics.boundingRect(QRect(0, 0, detailWidth, height()),
                                                                        Qt::TextWordWrap, details);
    const int gap = details.isEmpty() ? 0 : 8;
    QRect box(0, 0, std::max(title.width(), detail.width()) + 40,
              title.height() + gap + detail.height() + 24);
    box.moveCenter(rect().center());
    painter.setPen(ConsoleColours::BtnShadow);
    painter.setBrush(ConsoleColours::BtnFace);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(ConsoleColours::WindowText);
    const QRect inner = box.adjusted(20, 12, -20, -12);
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), title.height()), Qt::AlignCenter,
                     message);
    if (!details.isEmpty()) {
        painter.setFont(detailFont);
        painter.drawText(
            QRect(inner.left(), inner.top() + title.height() + gap, inner.width(), detail.height()),
            Qt::AlignHCenter | Qt::TextWordWrap, details);
    }
}

} // namespace sorvan
