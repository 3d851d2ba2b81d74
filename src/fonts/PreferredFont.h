// Fonts named by preference: the first listed family the machine has, else any face of a generic style,
// at a fixed pixel size so designed layouts keep their proportions on any screen.
#pragma once

#include <QFont>
#include <QStringList>

namespace sorvan {

QFont PreferredFont(const QStringList& families, QFont::StyleHint fallback, int pixelSize);

} // namespace sorvan
