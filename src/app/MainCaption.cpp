#include "MainCaption.h"

#include "app/MakerInfo.h"
#include "version/ProgramVersion.h"

namespace sorvan {

QString DesignedMainCaption() {
    return QString::fromLatin1(ProgramTitle) + QStringLiteral("     ") + QString::fromUtf8(MakerWeb);
}

QString WithDebugMark(const QString& caption) {
    return caption + QStringLiteral(" (") + QStringLiteral("debug option") + QStringLiteral(")");
}

} // namespace sorvan
