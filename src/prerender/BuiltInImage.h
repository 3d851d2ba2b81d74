// A picture the build rendered into the program (see PixelSource.h), and the image that shows it.
#pragma once

#include <QImage>
#include <QtGlobal>

namespace sorvan {

struct BuiltInImage {
    int width;
    int height;
    const quint32* pixels; // premultiplied ARGB, row after row
};

// The image refers to the built-in pixels: no copy.
inline QImage ImageOf(const BuiltInImage& built) {
    return QImage(reinterpret_cast<const uchar*>(built.pixels), built.width, built.height,
                  qsizetype(built.width) * qsizetype(sizeof(quint32)), QImage::Format_ARGB32_Premultiplied);
}

} // namespace sorvan
