// Where the settings file lives: beside the executable, with its name and the extension ".ini".
#pragma once

#include <QString>

namespace sorvan {

// The executable's extension, if it has one, is replaced by ".ini". Only a dot inside the file name
// starts an extension (not one in a folder name, nor the leading dot of a hidden file's name).
QString IniPathFor(const QString& executablePath);

// The settings file of the running program (needs the application object).
QString ApplicationIniPath();

} // namespace sorvan
