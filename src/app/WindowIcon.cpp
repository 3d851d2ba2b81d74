/*
 * Gathers the built-in images into one QIcon, from which Qt picks by size.
 */
#include "app/WindowIcon.h"

#include <QPixmap>

namespace sorvan {

QIcon ProgramWindowIcon() {
    QIcon icon;
    for (int i = 0; i < WindowIconImageCount; ++i)
        icon.addPixmap(QPixmap::fromImage(ImageOf(WindowIconImages[i])));
    return icon;
}

} // namespace sorvan
