#include "console/LinkDownVeil.h"

#include "console/ConsoleColours.h"

#include <QPainter>

namespace sorvan {

LinkDownVeil::LinkDownVeil(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LinkDownVeil"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    hide();
}

QString LinkDownVeil::Message() {
    return QStringLiteral("No connection to the control unit");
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
    const QRect text = painter.fontMetrics().boundingRect(message);
    QRect box(0, 0, text.width() + 40, text.height() + 24);
    box.moveCenter(rect().center());
    painter.setPen(ConsoleColours::BtnShadow);
    painter.setBrush(ConsoleColours::BtnFace);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(ConsoleColours::WindowText);
    painter.drawText(box, Qt::AlignCenter, message);
}

} // namespace sorvan
