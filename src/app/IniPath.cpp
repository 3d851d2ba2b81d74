/*
 * Cuts the executable's extension and appends the new one.
 */
#include "IniPath.h"

#include <QCoreApplication>

namespace sorvan {

QString IniPathFor(const QString& executablePath) {
    const qsizetype nameStart = executablePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = executablePath.lastIndexOf(QLatin1Char('.'));
    // In "/opt/a.b/tool" the dot is at 6 and the name starts at 9, so nothing is cut.
    const bool hasExtension = dot > nameStart;
    return (hasExtension ? executablePath.left(dot) : executablePath) + QStringLiteral(".ini");
}

QString ApplicationIniPath() {
    return IniPathFor(QCoreApplication::applicationFilePath());
}

} // namespace sorvan
