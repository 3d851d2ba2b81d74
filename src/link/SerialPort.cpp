#include "link/SerialPort.h"

#include "link/PortLockFile.h"

#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace sorvan {

namespace {

constexpr auto WriteTimeoutPerChar = std::chrono::milliseconds(100);
constexpr auto WriteTimeoutConstant = std::chrono::milliseconds(1000);

} // namespace

SerialPort::SerialPort(QObject* parent) : PortDevice(parent), port_(this), deadline_(this) {
    // A bounded buffer: a unit that floods the line is held back by the driver, not by our memory.
    port_.setReadBufferSize(64 * 1024);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialPort::OnError);
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::OnReadyRead);
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &SerialPort::OnDeadline);
}

SerialPort::~SerialPort() {
    ForgetWrites();
}

QString SerialPort::Failure(const char* what) const {
    return QStringLiteral("%1 %2: %3 (Error: %4)")
        .arg(QLatin1String(what), name_, port_.errorString())
        .arg(int(port_.error()));
}

void SerialPort::Open(const QString& name) {
    if (port_.isOpen())
        return;
    name_ = name;
    path_ = PortPath(name);
    port_.setPortName(path_.ForOpen());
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
    queued_ = sent_ = 0;
    writable_ = std::make_unique<QSocketNotifier>(port_.handle(), QSocketNotifier::Write);
    writable_->setEnabled(false);
    connect(writable_.get(), &QSocketNotifier::activated, this, &SerialPort::SendWaiting);
}

void SerialPort::Close() {
    if (!port_.isOpen())
        return;
    // The link key a close is preceded by has normally been taken by the driver already; what the
    // driver still holds it puts on the line as the port closes. What it refused now is discarded.
    SendWaiting();
    if (!writes_.empty())
        DiscardWaiting(QStringLiteral("WriteFile function failed: %1 closed first").arg(name_));
    writable_.reset();
    if (port_.isOpen())
        port_.close();
}

void SerialPort::Write(std::string_view text) {
    if (!port_.isOpen())
        throw SerialError("Port Not Open");
    const auto size = qint64(text.size());
    queued_ += size;
    writes_.push_back({queued_, LinkClock::now() + WriteTimeoutPerChar * size + WriteTimeoutConstant});
    waiting_.append(text.data(), qsizetype(size));
    SendWaiting();
    ArmDeadline();
}

void SerialPort::SendWaiting() {
    while (!waiting_.isEmpty() && port_.isOpen()) {
        const ssize_t taken = ::write(port_.handle(), waiting_.constData(), std::size_t(waiting_.size()));
        if (taken > 0) {
            waiting_.remove(0, qsizetype(taken));
            sent_ += taken;
            continue;
        }
        if (taken < 0 && errno == EINTR)
            continue;
        if (taken < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            LoseLine(QStringLiteral("Line failed on %1 (write: %2)").arg(name_, QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        break; // the driver takes no more now: go on when the descriptor is writable
    }
    if (writable_)
        writable_->setEnabled(!waiting_.isEmpty());
    TellDone();
}

void SerialPort::TellDone() {
    int done = 0;
    while (!writes_.empty() && writes_.front().end <= sent_) {
        writes_.pop_front();
        ++done;
    }
    if (done == 0)
        return;
    ArmDeadline();
    emit WritesDone(done);
}

void SerialPort::ArmDeadline() {
    if (writes_.empty()) {
        deadline_.stop();
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(writes_.front().deadline - LinkClock::now());
    deadline_.start(std::max(left, std::chrono::milliseconds(0)));
}

void SerialPort::OnDeadline() {
    if (writes_.empty())
        return;
    if (writes_.front().deadline > LinkClock::now()) {
        ArmDeadline();
        return;
    }
    DiscardWaiting(QStringLiteral("WriteFile function failed: %1 did not take the command in time").arg(name_));
}

void SerialPort::DiscardWaiting(const QString& message) {
    const int count = int(writes_.size());
    // Never sent late: a key the teacher was told had failed must not toggle the unit afterwards.
    if (port_.isOpen())
        ::tcflush(port_.handle(), TCOFLUSH);
    ForgetWrites();
    if (count > 0)
        emit WritesFailed(count, message);
}

void SerialPort::ForgetWrites() {
    waiting_.clear();
    writes_.clear();
    sent_ = queued_;
    deadline_.stop();
    if (writable_)
        writable_->setEnabled(false);
}

void SerialPort::LoseLine(const QString& message) {
    // A lost line keeps raising errors in a tight loop until the port is closed: close it at once.
    ForgetWrites();
    writable_.reset();
    port_.close();
    emit LineLost(message);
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
    LoseLine(QStringLiteral("Line failed on %1 (Error: %2)").arg(name_).arg(int(error)));
}

} // namespace sorvan
