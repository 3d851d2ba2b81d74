// Where the serial port layer keeps the lock file of a port: "LCK.." and the port's name (its path
// without "/dev/", every "/" turned into "_") in the first of the usual lock folders.
#pragma once

#include <QString>
#include <QStringList>

namespace sorvan {

// The folders where lock files of ports are looked for, in order.
QStringList PortLockFolders();

// The lock file that exists for the device at devicePath, or an empty text when there is none.
QString PortLockFile(const QString& devicePath);

} // namespace sorvan
