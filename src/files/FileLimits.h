// The most each kind of file may hold. A file is refused before it is read when it is larger, so what a
// read costs is bounded by its kind, whatever stands on the disk.
#pragma once

#include <QtGlobal>

namespace sorvan {

// The settings file: a port name, and whatever an administrator's tools keep beside it.
inline constexpr qint64 SettingsFileMaxBytes = 1024 * 1024;
// The preferences (window size, language, class), and the older small files they replace.
inline constexpr qint64 PreferencesFileMaxBytes = 64 * 1024;
// A class as the program keeps it: 24 lines of a seat and a name.
inline constexpr qint64 ClassFileMaxBytes = 64 * 1024;
// A class list a school exported, with columns the import leaves out.
inline constexpr qint64 ClassImportMaxBytes = 256 * 1024;
// A set-up: a handful of lines.
inline constexpr qint64 SetupFileMaxBytes = 64 * 1024;

} // namespace sorvan
