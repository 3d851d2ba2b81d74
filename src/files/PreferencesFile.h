// The one preference file of a teacher ($XDG_CONFIG_HOME/sorvan/preferences.ini), a small INI file a
// person can read:
//     [Preferences]
//     WindowSize=1013x715
//     Maximized=false
//     Language=de
//     Class="7b"
// Read through the guarded reader, written through the whole-file save; every value is checked.
#pragma once

#include "files/Preferences.h"

#include <QString>
#include <optional>

namespace sorvan {

class PreferencesFile {
public:
    // folder: the program's folder of the user's configuration (the file and the older ones live there).
    explicit PreferencesFile(QString folder);
    // $XDG_CONFIG_HOME/sorvan.
    static PreferencesFile ForThisUser();

    const QString& Folder() const { return folder_; }
    QString Path() const;

    // The file's values; when it does not exist yet, those of the older files it replaces.
    PreferencesRead Read() const;
    // Writes values over the keys the file has for them, every other line kept. A file that cannot be
    // read (a pipe, a huge file, a folder) is left as it is: nothing is written. Says why it failed, in a
    // sentence that names the file, or nothing once the values are on disk.
    std::optional<QString> Write(const Preferences& values) const;

private:
    QString folder_;
};

} // namespace sorvan
