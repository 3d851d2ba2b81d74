// A port name is a device path, and a path is bytes. The link carries names as QString; these map the
// two without loss and give QSerialPort a path it opens as exactly those bytes.
#pragma once

#include "files/FileDescriptor.h"

#include <QByteArray>
#include <QString>

namespace sorvan {

// Valid UTF-8 becomes its characters; each byte that is not part of valid UTF-8 becomes the lone
// surrogate U+DC80 to U+DCFF, so any byte string, as a settings file or the file system holds it,
// comes back unchanged from PortNameToBytes.
QString PortNameFromBytes(const QByteArray& bytes);
QByteArray PortNameToBytes(const QString& name);

// The device path of a port name: a name without "/" is a device under /dev, one with "/" a path.
QByteArray DevicePathBytes(const QString& name);

// What QSerialPort is given to open a port name. QSerialPort passes its name through UTF-8, which
// cannot carry every byte; a name that it would change is opened by way of a descriptor of the exact
// path (/proc/self/fd/N), held while this object lives. A name holding a NUL opens nothing.
class PortPath {
public:
    PortPath() = default;
    explicit PortPath(const QString& name);

    const QString& ForOpen() const { return forOpen_; }

private:
    QString forOpen_;
    FileDescriptor descriptor_;
};

} // namespace sorvan
