#include "SettingsFiles.h"

#include "IniPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sorvan {

namespace {

// Something stands at the path, a broken link included: it is the user's file, good or bad.
bool Exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

SettingsFiles ChooseSettingsFiles(const QString& besidePath, const QString& userConfigHome,
                                  const QStringList& systemConfigDirs) {
    if (Exists(besidePath) || QFileInfo(QFileInfo(besidePath).absolutePath()).isWritable())
        return SettingsFiles(besidePath);

    const QString user = QDir(userConfigHome).filePath(SettingsFileInConfig);
    if (Exists(user))
        return {user, user, true};
    for (const QString& dir : systemConfigDirs) {
        const QString adminDefault = QDir(dir).filePath(SettingsFileInConfig);
        if (!dir.isEmpty() && Exists(adminDefault))
            return {adminDefault, user, true};
    }
    return {user, user, true};
}

SettingsFiles ApplicationSettingsFiles() {
    const QString userHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The standard list starts with the user's own folder; the system folders follow it.
    QStringList systemDirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    systemDirs.removeAll(userHome);
    return ChooseSettingsFiles(ApplicationIniPath(), userHome, systemDirs);
}

} // namespace sorvan
