// The link's serial port: one QSerialPort with the unit's line settings, on the port thread.
//
// Reading goes through QSerialPort. Writing goes straight to its descriptor, which QSerialPort opens
// non-blocking: what the driver does not take at once waits in our own buffer until the descriptor is
// writable again, and a write that has not left within its bound (100 ms a character plus 1 s) fails and
// is discarded. Nothing here ever waits for the device: QSerialPort's own flush would wait for the driver
// to drain (tcdrain), and its own writes report a driver that holds off as a failed line.
#pragma once

#include "link/LinkClock.h"
#include "link/PortDevice.h"
#include "link/PortName.h"
#include "link/PortRefusal.h"

#include <QSerialPort>
#include <QTimer>
#include <deque>
#include <memory>

class QSocketNotifier;

namespace sorvan {

// The port exists but refused us: no permission, or another program holds it.
class PortRefusedError : public SerialError {
public:
    PortRefusedError(const std::string& message, RefusedPort port)
        : SerialError(message), Port(std::move(port)) {}
    const RefusedPort Port;
};

class SerialPort final : public PortDevice {
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    bool IsOpen() const override { return port_.isOpen(); }
    // 115200 baud, 8 data bits, no parity, 2 stop bits, no flow control, DTR and RTS off, exclusive.
    // What already waits in the device's input queue is discarded: it was sent to whoever had the port
    // before. A name without "/" is a device under /dev, one with "/" a path.
    void Open(const QString& name) override;
    void Close() override;
    void Write(std::string_view text) override;
    QByteArray Read(qint64 maxCount) override;

private:
    struct PendingWrite {
        qint64 end = 0; // the write is out once this many bytes have left, counted since the open
        LinkClock::time_point deadline;
    };
    // Hands the driver what it takes now; never waits.
    void SendWaiting();
    void TellDone();
    void ArmDeadline();
    void OnDeadline();
    // Discards what has not left (from our buffer and the driver's) and tells of it.
    void DiscardWaiting(const QString& message);
    void ForgetWrites();
    void LoseLine(const QString& message);
    void OnError(QSerialPort::SerialPortError error);
    void OnReadyRead();
    QString Failure(const char* what) const;

    QSerialPort port_;
    QString name_;
    PortPath path_;
    bool opening_ = false;
    QByteArray waiting_; // written by the link, not yet taken by the driver
    std::deque<PendingWrite> writes_;
    qint64 queued_ = 0; // bytes written by the link since the open
    qint64 sent_ = 0;   // bytes the driver has taken since the open
    std::unique_ptr<QSocketNotifier> writable_;
    QTimer deadline_;
};

} // namespace sorvan
