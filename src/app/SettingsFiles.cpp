/*
 * Decides where the settings are read and written by testing what stands on disk, without creating
 * anything. ApplicationSettingsFiles collects the real folders and whether the program is
 * installed; ChooseSettingsFiles then takes the first rule that matches. The two resulting paths
 * differ only when an administrator's default is read.
 */
#include "SettingsFiles.h"

#include "IniPath.h"
#include "app/MakerInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sorvan {

namespace {

// Something stands at the path, a broken link included: it is the user's file, good or bad.
bool Exists(const QString& path) {
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone; isSymLink() sees the link
    // itself.
    return info.exists() || info.isSymLink();
}

} // namespace

bool RunsFromInstalledPrefix(const QString& executableFolder) {
    const QString folder = QFileInfo(executableFolder).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // Links are resolved on both sides before comparing; a folder that does not exist gives an
    // empty path.
    const QString installBin = QFileInfo(QStringLiteral(SORVAN_INSTALL_FULL_BINDIR)).canonicalFilePath();
    if (!installBin.isEmpty() && folder == installBin)
        return true;
    const QString binName = QFileInfo(QStringLiteral(SORVAN_INSTALL_BINDIR)).fileName();
    if (QFileInfo(folder).fileName() != binName)
        return false;
    // With a data folder named share, /opt/x/bin leads to /opt/x/share/applications.
    const QString entry = QStringLiteral("%1/../%2/applications/%3.desktop")
                              .arg(folder, QStringLiteral(SORVAN_INSTALL_DATADIR), QLatin1String(DesktopId));
    return QFileInfo(entry).isFile();
}

SettingsFiles ChooseSettingsFiles(const QString& besidePath, bool installed, const QString& userConfigHome,
                                  const QStringList& systemConfigDirs) {
    if (Exists(besidePath) || !installed)
        return SettingsFiles(besidePath);

    const QString user = QDir(userConfigHome).filePath(SettingsFileInConfig);
    if (Exists(user))
        return {user, user, true};
    // The first save creates the per-user file, which then hides this default on later starts.
    for (const QString& dir : systemConfigDirs) {
        const QString adminDefault = QDir(dir).filePath(SettingsFileInConfig);
        // QDir takes an empty path as the working directory, so an empty entry is skipped.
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
    return ChooseSettingsFiles(ApplicationIniPath(),
                               RunsFromInstalledPrefix(QCoreApplication::applicationDirPath()), userHome,
                               systemDirs);
}

} // namespace sorvan
