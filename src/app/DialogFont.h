// The dialogs' fonts, at fixed pixel sizes so the designed layouts keep their proportions on any screen.
#pragma once

#include <QFont>
#include <QStringList>

namespace sorvan {

// The classic dialog face: any sans-serif family.
QFont DialogFont(int pixelSize);

// A font from a list of preferred families, falling back to the given generic style.
QFont PreferredFont(const QStringList& families, QFont::StyleHint fallback, int pixelSize);

} // namespace sorvan
