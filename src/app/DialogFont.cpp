#include "DialogFont.h"

namespace sorvan {

QFont PreferredFont(const QStringList& families, QFont::StyleHint fallback, int pixelSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(fallback);
    font.setPixelSize(pixelSize);
    return font;
}

QFont DialogFont(int pixelSize) {
    return PreferredFont(
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
        QFont::SansSerif, pixelSize);
}

} // namespace sorvan
