#include "link/SerialPort.h"

#include <QThread>
#include <exception>
#include <type_traits>

namespace sorvan {

namespace {

constexpr int WriteTimeoutPerCharMs = 100;
constexpr int WriteTimeoutConstantMs = 1000;

} // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
    // A bounded buffer: a unit that floods the line is held back by the driver, not by our memory.
    port_.setReadBufferSize(64 * 1024);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialPort::OnError);
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::OnReadyRead);
}

SerialPort::~SerialPort() = default;

// Runs call on this object's thread, waiting for it there when the caller is another thread, and hands
// back its result or its exception.
template <typename Call> auto SerialPort::OnOwnThread(Call call) {
    using Result = std::invoke_result_t<Call>;
    if constexpr (std::is_void_v<Result>) {
        OnOwnThread([&] {
            call();
            return true;
        });
    } else {
        if (QThread::currentThread() == thread())
            return call();
        Result result{};
        std::exception_ptr failure;
        QMetaObject::invokeMethod(
            this,
            [&] {
                try {
                    result = call();
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure)
            std::rethrow_exception(failure);
        return result;
    }
}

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
            throw SerialError(Failure("Unable to open com port").toStdString());
        }
        // A pseudo-terminal has no modem lines and refuses these; that is no reason to fail the open.
        port_.setDataTerminalReady(false);
        port_.setRequestToSend(false);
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
