#include "console/ConsolePicture.h"

#include "console/PictureCatalogue.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace sorvan {

ConsolePicture::ConsolePicture(PictureRole role, PictureCatalogue& catalogue, QWidget* parent)
    : QWidget(parent), role_(role), catalogue_(catalogue) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ConsolePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, catalogue_.Pixmap(role_, devicePixelRatioF()));
}

void ConsolePicture::mousePressEvent(QMouseEvent* event) {
    if (clickable_ && event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// A click is a press and a release on the picture, as with a button.
void ConsolePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (clickable_ && event->button() == Qt::LeftButton) {
        const bool wasPressed = std::exchange(pressed_, false);
        event->accept();
        if (wasPressed && rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace sorvan
