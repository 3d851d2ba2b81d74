// The program's icon at one square size, drawn from its SVG: shared by the build's tools that make the
// installed PNG icons and the built-in window icon, so that both look alike.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace sorvan {

inline QImage RenderIconImage(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

} // namespace sorvan
