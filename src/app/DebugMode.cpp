/*
 * Decides from the whole argument text at once; an empty list gives false.
 */
#include "DebugMode.h"

namespace sorvan {

bool DecideDebugMode(const QStringList& arguments) {
    const QString text = arguments.join(QLatin1Char(' '));
    return text.contains(QStringLiteral("-d")) || text.contains(QStringLiteral("/d"));
}

} // namespace sorvan
