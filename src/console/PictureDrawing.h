// Drawing a role's SVG into an image: the one renderer behind the catalogue's pixmaps and the drawings the
// build renders ahead (PrerenderedArtwork.h), so both give the same pixels.
#pragma once

#include "console/PictureRole.h"

#include <QImage>

namespace sorvan {

// The drawing of role at size (logical pixels) for a screen of this device pixel ratio, on a transparent
// ground (premultiplied ARGB).
QImage DrawPicture(PictureRole role, QSize size, qreal devicePixelRatio);

} // namespace sorvan
