/*
 * Turns a device path into a lock file name and returns the first match that exists in an ordered
 * list of folders.
 */
#include "link/PortLockFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace sorvan {

QStringList PortLockFolders() {
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QString PortLockFile(const QString& devicePath) {
    // "/dev/ttyUSB0" gives "LCK..ttyUSB0" and "/dev/pts/3" gives "LCK..pts_3"; a path outside /dev
    // keeps its leading slash, as "_".
    QString name = devicePath.startsWith(QLatin1String("/dev/")) ? devicePath.mid(5) : devicePath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString& folder : PortLockFolders()) {
        const QString path = QDir(folder).filePath(QStringLiteral("LCK..") + name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace sorvan
