#include "console/PrerenderedArtwork.h"

namespace sorvan {

QImage PrerenderedPicture(PictureRole role) {
    const PrerenderedImage& art = PrerenderedArtwork[std::size_t(role)];
    return QImage(reinterpret_cast<const uchar*>(art.pixels), art.width, art.height,
                  qsizetype(art.width) * qsizetype(sizeof(quint32)), QImage::Format_ARGB32_Premultiplied);
}

} // namespace sorvan
