// Reading a small text file without trusting what stands at its path: a FIFO would block the read for
// good, a device or a huge file would never end it.
#pragma once

#include <QByteArray>
#include <QString>

namespace sorvan {

// The most a settings file may hold.
inline constexpr qint64 SettingsFileMaxBytes = 1024 * 1024;

struct RegularFileRead {
    enum class Outcome { Read, Missing, Failed };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes; // when Read
    QString failure;  // when Failed: why, in words
};

// Reads the whole file when the path (after symbolic links) is a regular file of at most maxBytes. Any
// other kind of file, or a larger one, fails without its content being read; nothing is opened that
// could block or change state. A path where nothing stands is Missing.
RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes = SettingsFileMaxBytes);

} // namespace sorvan
