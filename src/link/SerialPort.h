// The link's serial port: one QSerialPort with the unit's line settings, living on a thread of its own.
//
// Every call runs on the port's thread. A call from another thread is carried out there and waits for it
// (through its Mailbox); that is safe because the port's thread itself never waits for another thread
// (docs/threads.md).
// Failures throw SerialError.
#pragma once

#include "link/Mailbox.h"
#include "link/PortName.h"
#include "link/PortRefusal.h"

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QThread>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace sorvan {

class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The port exists but refused us: no permission, or another program holds it.
class PortRefusedError : public SerialError {
public:
    PortRefusedError(const std::string& message, RefusedPort port)
        : SerialError(message), Port(std::move(port)) {}
    const RefusedPort Port;
};

// The line failed under a write; LineLost has already been raised for it.
class LineLostError : public SerialError {
public:
    using SerialError::SerialError;
};

class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // True from a successful open until the close (or until the line was lost).
    bool Connected();
    // Records the name; a name without "/" is a device under /dev, one with "/" a path.
    void SetPortName(const QString& name);
    // 115200 baud, 8 data bits, no parity, 2 stop bits, no flow control, DTR and RTS off, exclusive.
    // What already waits in the device's input queue is discarded: it was sent to whoever had the port
    // before. Does nothing when already open.
    void Open();
    // Does nothing when not open.
    void Close();
    // Writes every byte and returns when they have left our buffers.
    void Write(std::string_view text);
    // What has arrived, at most maxCount characters, without waiting. Port thread only (RxChar's handler).
    QByteArray Read(qint64 maxCount);

    // Runs call on the port's thread (at once when already there) and hands back its result or rethrows
    // its exception. Calls from other threads are carried out one at a time, in the order they came.
    template <typename Call> auto OnOwnThread(Call call);

signals:
    // Characters have arrived; count is the number waiting (at least 1). Raised on the port's thread.
    void RxChar(int count);
    // The line failed while open (unplugged, the other side gone). The port is already closed.
    void LineLost(const QString& message);

private:
    void OnError(QSerialPort::SerialPortError error);
    void OnReadyRead();
    QString Failure(const char* what) const;

    Mailbox mailbox_{this};
    QSerialPort port_;
    QString name_;
    PortPath path_;
    bool opening_ = false;
};

template <typename Call> auto SerialPort::OnOwnThread(Call call) {
    return mailbox_.Run(std::move(call));
}

} // namespace sorvan
