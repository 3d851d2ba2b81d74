#include "DialogFont.h"

namespace sorvan {

QFont DialogFont(int pixelSize) {
    return PreferredFont(
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
        QFont::SansSerif, pixelSize);
}

} // namespace sorvan
