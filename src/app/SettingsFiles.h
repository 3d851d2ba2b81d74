// Which settings file is read and which is written. A program run from a folder of its own keeps the
// file beside itself; an installed one, whose folder the user may not write, keeps it per user.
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

// besidePath: the file beside the executable. userConfigHome: $XDG_CONFIG_HOME (usually ~/.config).
// systemConfigDirs: $XDG_CONFIG_DIRS in order (/etc/xdg when unset).
// - The file beside the executable is read and written when it exists or its folder may be written.
// - Otherwise the per-user file is written, and read when it exists (whatever it is: a per-user file
//   that cannot be read is reported, not passed over); else the first administrator's default that
//   exists is read; else the per-user file, which, missing, reads as the defaults.
SettingsFiles ChooseSettingsFiles(const QString& besidePath, const QString& userConfigHome,
                                  const QStringList& systemConfigDirs);

// The choice for the running program (needs the application object).
SettingsFiles ApplicationSettingsFiles();

} // namespace sorvan
