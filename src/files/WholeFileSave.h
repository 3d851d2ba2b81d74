// Saving a small file whole, so that a failed save never leaves less than the old file: not after a crash,
// not on a full disk, not in a folder that refuses new files.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace sorvan {

// Replaces the content of the file at path by bytes. Where the folder takes a new file, the bytes go to a
// temporary file beside it, whose space is reserved and synced before it replaces the old file in one
// rename. Where the folder refuses new files but the file may be written (a writable file in a read-only
// folder), the file is rewritten in place, its space reserved first and cut to size last. Returns why it
// failed, in words (the system's reason where there is one), or nothing once the bytes are on disk.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes);

} // namespace sorvan
