// Which settings file is read and which is written. A portable or build-tree program keeps the file beside
// itself; an installed one never makes a file beside itself (not even for root, who may write there) and
// keeps it per user, starting from an administrator's default.
#pragma once

#include <QString>
#include <QStringList>

namespace sorvan {

struct SettingsFiles {
    // One file, read and written: the file beside the executable, or any file a caller names.
    SettingsFiles(QString both) : read(both), write(std::move(both)) {} // NOLINT: implicit on purpose
    SettingsFiles(QString readPath, QString writePath, bool makeFolder)
        : read(std::move(readPath)), write(std::move(writePath)), makeWriteFolder(makeFolder) {}

    QString read;
    QString write;
    bool makeWriteFolder = false; // the per-user folder is made when first written
};

// The per-user file and an administrator's default, relative to a config folder.
inline const QString SettingsFileInConfig = QStringLiteral("sorvan/sorvan.ini");

// Whether the executable in executableFolder runs from an installed prefix: the folder is the bin folder
// the build installs to, or a bin folder whose prefix holds the program's desktop entry (the package's
// files unpacked under another prefix). A build tree or a copy elsewhere is not installed.
bool RunsFromInstalledPrefix(const QString& executableFolder);

// besidePath: the file beside the executable. installed: RunsFromInstalledPrefix. userConfigHome:
// $XDG_CONFIG_HOME (usually ~/.config). systemConfigDirs: $XDG_CONFIG_DIRS in order (/etc/xdg when unset).
// In this order:
// 1. A file beside the executable is read and written when it already exists, or when the program is
//    not installed (a portable copy, a build tree).
// 2. Otherwise the per-user file is written, and read when it exists (whatever it is: a per-user file
//    that cannot be read is reported, not passed over);
// 3. else the first administrator's default that exists is read;
// 4. else the per-user file, which, missing, reads as the defaults.
SettingsFiles ChooseSettingsFiles(const QString& besidePath, bool installed, const QString& userConfigHome,
                                  const QStringList& systemConfigDirs);

// The choice for the running program (needs the application object).
SettingsFiles ApplicationSettingsFiles();

} // namespace sorvan
