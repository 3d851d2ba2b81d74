// The link's serial port: one QSerialPort with the unit's line settings, owned by the UI thread.
//
// Open, close, write and Connected may be called from any thread: a call from another thread is carried
// out on the port's own thread and waits for it there (that thread must keep serving events, which is why
// the UI thread waits for workers in a local event loop). Failures throw SerialError.
#pragma once

#include "link/PortName.h"

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <stdexcept>
#include <string_view>

namespace sorvan {

class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    QString PortName() const { return name_; }
    // 115200 baud, 8 data bits, no parity, 2 stop bits, no flow control, DTR and RTS off, exclusive.
    // Does nothing when already open.
    void Open();
    // Does nothing when not open.
    void Close();
    // Writes every byte and returns when they have left our buffers.
    void Write(std::string_view text);
    // What has arrived, at most maxCount characters, without waiting. UI thread only.
    QByteArray Read(qint64 maxCount);

signals:
    // Characters have arrived; count is the number waiting (at least 1).
    void RxChar(int count);
    // The line failed while open (unplugged, the other side gone). The port is already closed.
    void LineLost(const QString& message);

private:
    template <typename Call> auto OnOwnThread(Call call);
    void OnError(QSerialPort::SerialPortError error);
    void OnReadyRead();
    QString Failure(const char* what) const;

    QSerialPort port_;
    QString name_;
    PortPath path_;
    bool opening_ = false;
};

} // namespace sorvan
