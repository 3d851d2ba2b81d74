/*
 * Paints a picture only if it is the topmost shown one of its place and its scaled rectangle meets
 * the exposed area.
 */
#include "console/ConsolePicture.h"

#include "console/ConsolePanel.h"
#include "console/PictureCatalogue.h"

#include <QPainter>

namespace sorvan {

const QRect& ConsolePicture::Rect() const {
    return place->rect;
}

// Top() passes over hidden pictures, so shown needs no test of its own here.
bool ConsolePicture::Drawn() const {
    return place->Top() == this;
}

const ConsolePicture* PicturePlace::Top() const {
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
        if ((*it)->shown)
            return *it;
    return nullptr;
}

void PaintPictures(QPainter& painter, const std::vector<ConsolePicture*>& pictures,
                   PictureCatalogue& catalogue, qreal devicePixelRatio, QPoint panelOrigin,
                   const QRect& exposed) {
    for (const ConsolePicture* picture : pictures) {
        // The origin is added after scaling, so it counts actual pixels, not designed ones.
        const QRect rect = picture->panel->ToWidget(picture->Rect()).translated(panelOrigin);
        if (rect.intersects(exposed) && picture->Drawn())
            painter.drawImage(rect.topLeft(), catalogue.Image(picture->role, rect.size(), devicePixelRatio));
    }
}

} // namespace sorvan
