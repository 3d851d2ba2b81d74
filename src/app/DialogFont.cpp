/*
 * Takes the dialogs' face from the embedded font, sized in pixels.
 */
#include "DialogFont.h"

namespace sorvan {

QFont DialogFont(int pixelSize) {
    return EmbeddedSansFont(pixelSize);
}

} // namespace sorvan
