#include "console/Bevel.h"

#include <QPainter>

namespace sorvan {

void DrawBevelEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // Where a logical pixel is a device pixel, the one-pixel lines are filled as one-pixel rectangles:
    // the same pixels, without a line rasteriser's cost per pixel (the console's first paint draws
    // nearly two hundred of them). Scaled or antialiased painters place lines their own way.
    const QTransform& device = painter.deviceTransform();
    const bool pixelForPixel = device.type() <= QTransform::TxTranslate && device.dx() == int(device.dx()) &&
                               device.dy() == int(device.dy()) &&
                               !painter.testRenderHint(QPainter::Antialiasing);
    if (pixelForPixel) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        return;
    }
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace sorvan
