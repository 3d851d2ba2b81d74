#include "MainCaption.h"

#include "app/MakerInfo.h"

namespace sorvan {

QString DesignedMainCaption() {
    return QStringLiteral("Sorvan 1.3     ") + QString::fromUtf8(MakerWeb);
}

QString WithDebugMark(const QString& caption) {
    return caption + QStringLiteral(" (") + QStringLiteral("debug option") + QStringLiteral(")");
}

} // namespace sorvan
