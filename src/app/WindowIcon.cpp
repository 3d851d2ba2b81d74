#include "app/WindowIcon.h"

#include <QImage>
#include <QPixmap>

namespace sorvan {

QIcon ProgramWindowIcon() {
    QIcon icon;
    for (int i = 0; i < WindowIconImageCount; ++i) {
        const WindowIconImage& built = WindowIconImages[i];
        const QImage image(reinterpret_cast<const uchar*>(built.pixels), built.size, built.size,
                           built.size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace sorvan
