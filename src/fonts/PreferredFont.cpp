/*
 * Builds a font from the family list and style hint, leaving the choice of face to Qt's matching.
 */
#include "fonts/PreferredFont.h"

namespace sorvan {

QFont PreferredFont(const QStringList& families, QFont::StyleHint fallback, int pixelSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(fallback);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace sorvan
