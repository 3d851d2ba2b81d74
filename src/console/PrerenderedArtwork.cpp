/*
 * Looks up a role's built-in picture by its enum value.
 */
#include "console/PrerenderedArtwork.h"

namespace sorvan {

QImage PrerenderedPicture(PictureRole role) {
    return ImageOf(PrerenderedArtwork[std::size_t(role)]);
}

} // namespace sorvan
