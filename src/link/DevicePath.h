// Where a port name leads: a name without "/" is a device under /dev (ttyUSB0), one with "/" is a path
// (a pseudo-terminal, /dev/serial/by-id/...).
#pragma once

#include <QString>

namespace sorvan {

inline QString DevicePath(const QString& name) {
    return name.contains(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
}

} // namespace sorvan
