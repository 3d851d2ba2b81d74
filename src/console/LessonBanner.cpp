/*
 * Shows one line of text, fitted to the label's size. The whole text stays in text_, while the
 * QLabel's own text may be a cut copy, so each fit starts again from text_, after a new text as
 * well as after a resize.
 */
#include "console/LessonBanner.h"

#include "console/ConsoleColours.h"

#include <QAccessible>
#include <QResizeEvent>

namespace sorvan {

LessonBanner::LessonBanner(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LessonBanner"));
    setTextFormat(Qt::PlainText); // set-up names are the teacher's own text
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(false);
    hide();
}

void LessonBanner::SetText(const QString& text, Tone tone) {
    // The tone is compared too: the same words with another tone still need a new colour.
    if (text == text_ && tone == tone_)
        return;
    text_ = text;
    tone_ = tone;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText,
                     tone == Tone::Stop ? ConsoleColours::Alarm : ConsoleColours::WindowText);
    setPalette(palette);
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
    // The designed face first; a long line may shrink to two thirds of it before it is cut.
    const int designed = std::max(9, height() * 3 / 4);
    QFont face = font();
    face.setBold(true);
    // At a height of 16 the sizes tried are 12, 11, 10 and 9. If none fits, the face stays at the
    // last one and the text is elided.
    for (int size = designed; size >= std::max(9, designed * 2 / 3); --size) {
        face.setPixelSize(size);
        if (QFontMetrics(face).horizontalAdvance(text_) <= width())
            break;
    }
    setFont(face);
    setText(QFontMetrics(face).elidedText(text_, Qt::ElideRight, width()));
}

} // namespace sorvan
