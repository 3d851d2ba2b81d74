/*
 * Builds the main window's caption from fixed texts; only the words of the debug mark are
 * translated, at the time of the call.
 */
#include "MainCaption.h"

#include <QCoreApplication>

#include "app/MakerInfo.h"
#include "version/ProgramVersion.h"

namespace sorvan {

QString DesignedMainCaption() {
    return QString::fromLatin1(ProgramTitle) + QStringLiteral("     ") + QString::fromUtf8(MakerWeb);
}

QString WithDebugMark(const QString& caption) {
    return caption + QStringLiteral(" (") + QCoreApplication::translate("MainCaption", "debug option") +
           QStringLiteral(")");
}

} // namespace sorvan
