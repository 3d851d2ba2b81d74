// The console's drawings, rendered once per role and screen scale and kept as pixmaps, so that a frame
// only blits pictures and never parses or renders SVG again. The main window owns one, so the pixmaps go
// before the application object does.
#pragma once

#include "console/PictureRole.h"

#include <QPixmap>
#include <map>
#include <tuple>
#include <utility>

namespace sorvan {

class PictureCatalogue {
public:
    // The drawing of a role at its catalogue size, for a screen of this device pixel ratio.
    const QPixmap& Pixmap(PictureRole role, qreal devicePixelRatio);
    // The same drawing rendered at size (logical pixels): the console drawn larger stays sharp.
    const QPixmap& Pixmap(PictureRole role, QSize size, qreal devicePixelRatio);

private:
    std::map<std::tuple<int, int, int, qreal>, QPixmap> cache_;
};

} // namespace sorvan
