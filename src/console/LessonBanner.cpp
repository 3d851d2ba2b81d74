#include "console/LessonBanner.h"

#include <QAccessible>
#include <QResizeEvent>

namespace sorvan {

LessonBanner::LessonBanner(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LessonBanner"));
    setTextFormat(Qt::PlainText); // set-up names are the teacher's own text
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0)); // the classic maroon: a note, not an alarm
    setPalette(palette);
    hide();
}

void LessonBanner::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    setVisible(!text.isEmpty());
    setToolTip(text);
    setAccessibleName(text);
    Fit();
    if (isVisible() && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void LessonBanner::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void LessonBanner::Fit() {
    QFont face = font();
    face.setPixelSize(std::max(9, height() * 3 / 4));
    face.setBold(true);
    setFont(face);
    setText(QFontMetrics(face).elidedText(text_, Qt::ElideRight, width()));
}

} // namespace sorvan
