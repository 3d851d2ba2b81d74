#include "console/PictureCatalogue.h"

#include "console/PictureDrawing.h"
#include "console/PrerenderedArtwork.h"

namespace sorvan {

const QImage& PictureCatalogue::Image(PictureRole role, qreal devicePixelRatio) {
    return Image(role, PictureSize(role), devicePixelRatio);
}

const QImage& PictureCatalogue::Image(PictureRole role, QSize size, qreal devicePixelRatio) {
    const auto key = std::make_tuple(int(role), size.width(), size.height(), devicePixelRatio);
    auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;

    // The designed size on an ordinary screen, which every start shows, comes rendered by the build.
    const bool prerendered = devicePixelRatio == 1.0 && size == PictureSize(role);
    QImage image = prerendered ? PrerenderedPicture(role) : DrawPicture(role, size, devicePixelRatio);
    return cache_.emplace(key, std::move(image)).first->second;
}

} // namespace sorvan
