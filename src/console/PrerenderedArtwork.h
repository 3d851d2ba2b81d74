// The drawings at their catalogue size on an ordinary screen, rendered by the build (prerender_artwork):
// parsing and rendering the SVGs at start-up took a good part of the time to the console's first paint.
#pragma once

#include "console/PictureRole.h"
#include "prerender/BuiltInImage.h"

#include <QImage>

namespace sorvan {

// In the order of PictureRole; made by the build.
extern const BuiltInImage PrerenderedArtwork[PictureRoleCount];

// The prerendered drawing of role at PictureSize(role) and device pixel ratio 1, as DrawPicture draws it.
// The image refers to the built-in pixels (no copy).
QImage PrerenderedPicture(PictureRole role);

} // namespace sorvan
