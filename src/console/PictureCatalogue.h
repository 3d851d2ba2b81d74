// The console's drawings, rendered once per role and screen scale and kept as images, so that a frame
// only blits pictures and never parses or renders SVG again. The drawings at their designed size are the
// build's own pixels, used in place: no copy at start-up. The main window owns one, so the images go
// before the application object does.
#pragma once

#include "console/PictureRole.h"

#include <QImage>
#include <map>
#include <tuple>
#include <utility>

namespace sorvan {

class PictureCatalogue {
public:
    // The drawing of a role at its catalogue size, for a screen of this device pixel ratio.
    const QImage& Image(PictureRole role, qreal devicePixelRatio);
    // The same drawing rendered at size (logical pixels): the console drawn larger stays sharp.
    const QImage& Image(PictureRole role, QSize size, qreal devicePixelRatio);

private:
    std::map<std::tuple<int, int, int, qreal>, QImage> cache_;
};

} // namespace sorvan
