#include "link/SerialPort.h"

#include "link/PortLockFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace sorvan {

namespace {

constexpr int WriteTimeoutPerCharMs = 100;
constexpr int WriteTimeoutConstantMs = 1000;

} // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent), port_(this) {
    // A bounded buffer: a unit that floods the line is held back by the driver, not by our memory.
    port_.setReadBufferSize(64 * 1024);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialPort::OnError);
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::OnReadyRead);
}

SerialPort::~SerialPort() = default;

QString SerialPort::Failure(const char* what) const {
    return QStringLiteral("%1 %2: %3 (Error: %4)")
        .arg(QLatin1String(what), name_, port_.errorString())
        .arg(int(port_.error()));
}

bool SerialPort::Connected() {
    return OnOwnThread([this] { return port_.isOpen(); });
}

void SerialPort::SetPortName(const QString& name) {
    OnOwnThread([&] {
        name_ = name;
        path_ = PortPath(name);
        port_.setPortName(path_.ForOpen());
    });
}

void SerialPort::Open() {
    OnOwnThread([this] {
        if (port_.isOpen())
            return;
        port_.clearError();
        port_.setBaudRate(QSerialPort::Baud115200);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::TwoStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        opening_ = true;
        const bool opened = port_.open(QIODevice::ReadWrite);
        if (!opened) {
            opening_ = false;
            QString message = Failure("Unable to open com port");
            if (port_.error() != QSerialPort::PermissionError)
                throw SerialError(message.toStdString());
            // Told apart by asking the system, not by reading the (translated) error text. A lock left
            // behind by a console that crashed under another account blocks every later open of this
            // port, and only someone who may delete that file can clear it: name it.
            const QByteArray pathBytes = DevicePathBytes(name_);
            const QString path = QFile::decodeName(pathBytes);
            RefusedPort refused{PortRefusal::InUse, path, PortLockFile(path)};
            if (::access(pathBytes.constData(), R_OK | W_OK) != 0 && errno == EACCES)
                refused.why = PortRefusal::NotPermitted;
            if (!refused.lockFile.isEmpty())
                message += QStringLiteral("; the port is locked by %1").arg(refused.lockFile);
            throw PortRefusedError(message.toStdString(), refused);
        }
        // A pseudo-terminal has no modem lines and refuses these; that is no reason to fail the open.
        port_.setDataTerminalReady(false);
        port_.setRequestToSend(false);
        // The unit may have answered someone else's last key (ours at the previous exit, say) while the
        // port was closed; that answer must not pass for an answer to our first probe.
        port_.clear(QSerialPort::Input);
        port_.clearError();
        opening_ = false;
    });
}

void SerialPort::Close() {
    OnOwnThread([this] {
        if (port_.isOpen())
            port_.close();
    });
}

void SerialPort::Write(std::string_view text) {
    OnOwnThread([&] {
        if (!port_.isOpen())
            throw SerialError("Port Not Open");
        const auto size = qint64(text.size());
        if (port_.write(text.data(), size) != size)
            throw SerialError(Failure("WriteFile function failed").toStdString());
        // Put the bytes on the line now rather than at the next turn of the event loop.
        port_.flush();
        const int timeout = WriteTimeoutPerCharMs * int(size) + WriteTimeoutConstantMs;
        while (port_.isOpen() && port_.bytesToWrite() > 0)
            if (!port_.waitForBytesWritten(timeout) && port_.isOpen())
                throw SerialError(Failure("WriteFile function failed").toStdString());
        if (!port_.isOpen())
            throw LineLostError("WriteFile function failed: the line was lost");
    });
}

QByteArray SerialPort::Read(qint64 maxCount) {
    return port_.read(maxCount);
}

void SerialPort::OnReadyRead() {
    const auto count = port_.bytesAvailable();
    if (count > 0)
        emit RxChar(int(std::min<qint64>(count, 1 << 30)));
}

void SerialPort::OnError(QSerialPort::SerialPortError error) {
    // NoError comes from clearError; a refused modem-line request on a pty is only a warning; a timeout
    // belongs to whoever waited. Open failures are reported by Open itself.
    if (error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError ||
        error == QSerialPort::TimeoutError || opening_ || !port_.isOpen())
        return;
    // A lost line keeps raising errors in a tight loop until the port is closed: close it at once.
    const QString message = QStringLiteral("Line failed on %1 (Error: %2)").arg(name_).arg(int(error));
    port_.close();
    emit LineLost(message);
}

} // namespace sorvan
