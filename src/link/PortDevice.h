// The line the port session talks over: the serial port, or a stand-in in tests. Lives on the port
// thread; every call is made there and returns at once.
//
// Writes never wait: Write queues the text, and each write's fate comes back later, in the order written,
// as WritesDone (it has left our buffers) or WritesFailed (it could not leave within its bound, or the
// port was closed first; it was discarded, so it never reaches the unit late).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string_view>

namespace sorvan {

class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PortDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True from a successful open until the close (or until the line was lost).
    virtual bool IsOpen() const = 0;
    // Opens the named port with the unit's line settings; does nothing when already open. Throws
    // SerialError, or PortRefusedError when the port exists but refused us.
    virtual void Open(const QString& name) = 0;
    // What has not left yet is discarded (WritesFailed). Does nothing when not open.
    virtual void Close() = 0;
    // Queues the text to be written. Throws SerialError when the port is not open or refuses it at once;
    // otherwise exactly one of WritesDone or WritesFailed covers it later (or LineLost ends the line).
    virtual void Write(std::string_view text) = 0;
    // What has arrived, at most maxCount characters, without waiting.
    virtual QByteArray Read(qint64 maxCount) = 0;

signals:
    // Characters have arrived; count is the number waiting (at least 1).
    void RxChar(int count);
    // The oldest count writes not yet told of have left our buffers.
    void WritesDone(int count);
    // The oldest count writes not yet told of were discarded: the line did not take them in time, or the
    // port was closed first.
    void WritesFailed(int count, const QString& message);
    // The line failed while open (unplugged, the other side gone). The port is already closed, and the
    // writes not yet told of went with it.
    void LineLost(const QString& message);
};

} // namespace sorvan
