/*
 * Unlinks a single directory entry and, when that fails, turns errno into the system's message
 * text.
 */
#include "files/FileRemoval.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace sorvan {

std::optional<QString> RemoveFile(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace sorvan
