// Reading a small text file without trusting what stands at its path: a FIFO would block the read for
// good, a device or a huge file would never end it.
#pragma once

#include "files/FileLimits.h"

#include <QByteArray>
#include <QString>

namespace sorvan {

struct RegularFileRead {
    enum class Outcome { Read, Missing, Failed };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes; // when Read
    QString failure;  // when Failed: why, in words
};

// Reads the whole file when the path (after symbolic links) is a regular file of at most maxBytes. Any
// other kind of file, or a larger one, fails without its content being read; nothing is opened that
// could block or change state. A path where nothing stands is Missing.
// maxBytes: the limit of the kind of file (FileLimits.h); the memory the read takes is at most that and
// one buffer.
RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes);

// Whether bytes are text as a person's editor writes it: UTF-8 without NUL bytes.
bool IsUtf8Text(const QByteArray& bytes);

// The one sentence that tells a person a file could not be read: the file, then why.
QString UnreadableFileText(const QString& path, const QString& why);

} // namespace sorvan
