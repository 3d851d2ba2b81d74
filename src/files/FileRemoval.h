// Removing one of the program's files (a class, a set-up): the entry itself, never what a link points to.
#pragma once

#include <QString>
#include <optional>

namespace sorvan {

// Removes the file at path; says why it could not, in the system's words, or nothing once it is gone.
std::optional<QString> RemoveFile(const QString& path);

} // namespace sorvan
