/*
 * Plays the control unit at the far end of a serial line. OnReadable feeds received bytes to
 * reader_, and Answer applies each key to state_ and queues a frame through Schedule. Queued
 * pieces wait in pending_ with a due time; Pump moves those due into out_, and OnWritable writes
 * out_ until the line takes no more, then lets the write notifier resume. OpenPty or OpenDevice
 * must succeed before Start, which begins the reading. CloseLine drops the queues and the
 * descriptors together.
 */
#include "SimulatedUnit.h"

#include "protocol/KeyTable.h"

#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace sorvan::sim {

namespace {

QString SystemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

void SetNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Raw bytes at 115200 baud, 8 data bits, no parity, 2 stop bits, no flow control.
void SetLine(int fd) {
    termios tio{};
    // Fails when fd is no terminal; its settings are then left as they are.
    if (tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    // The size bits are a field, so they are cleared before CS8 is set. CLOCAL below ignores the
    // modem lines, so a cable without carrier detect works too.
    tio.c_cflag &= ~(PARENB | CRTSCTS | CSIZE);
    tio.c_cflag |= CS8 | CSTOPB | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &tio);
}

} // namespace

SimulatedUnit::SimulatedUnit(Misbehaviour misbehaviour, QObject* parent)
    : QObject(parent), misbehaviour_(misbehaviour), pumpTimer_(this), streamTimer_(this) {
    clock_.start();
    // Single shot, because Pump sets the timer anew for whichever piece is then at the front.
    pumpTimer_.setSingleShot(true);
    pumpTimer_.setTimerType(Qt::PreciseTimer);
    connect(&pumpTimer_, &QTimer::timeout, this, &SimulatedUnit::Pump);
    connect(&streamTimer_, &QTimer::timeout, this, &SimulatedUnit::Stream);
}

void SimulatedUnit::HoldLine(bool held) {
    // OpenDevice leaves slave_ unset, so this does nothing on a real device.
    if (slave_.valid())
        ::tcflow(slave_.get(), held ? TCOOFF : TCOON);
}

void SimulatedUnit::SetMisbehaviour(const Misbehaviour& misbehaviour) {
    misbehaviour_ = misbehaviour;
    // Lets loseKey strike once more. The counts of probes and answered commands carry on, and
    // pieces already queued keep their due times.
    keyLost_ = false;
    UpdateStream();
}

void SimulatedUnit::UpdateStream() {
    // Before a line is open the timer stays off; Start calls this again once there is one.
    if (misbehaviour_.streamMs > 0 && master_.valid())
        streamTimer_.start(misbehaviour_.streamMs);
    else
        streamTimer_.stop();
}

// The state as it is now, unasked; behind any answers already queued, as on a real line.
void SimulatedUnit::Stream() {
    const std::string frame = state_.Frame();
    Schedule(QByteArray(frame.data(), qsizetype(frame.size())), 0);
}

SimulatedUnit::~SimulatedUnit() {
    // CloseLine rather than Vanish, so no LineClosed goes out during destruction.
    CloseLine();
    if (!link_.isEmpty())
        QFile::remove(link_);
}

QString SimulatedUnit::OpenPty(QString* error) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error = SystemError("openpty");
        return {};
    }
    SetLine(slave);
    // Only the master is read and written here, from the event loop, which a blocking call would
    // stall.
    SetNonBlocking(master);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    master_.reset(master);
    // If no slave were open, reading the master would fail on Linux, and OnReadable would take
    // that for a vanished line.
    slave_.reset(slave);
    path_ = QString::fromLocal8Bit(name);
    return path_;
}

bool SimulatedUnit::OpenDevice(const QString& path, QString* error) {
    // O_NOCTTY keeps the device from becoming this process's controlling terminal.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = SystemError("open");
        return false;
    }
    SetLine(fd);
    master_.reset(fd);
    path_ = path;
    return true;
}

bool SimulatedUnit::PointLink(QString* error) {
    // symlink refuses a name that exists, so the old link goes first.
    QFile::remove(link_);
    if (::symlink(QFile::encodeName(path_).constData(), QFile::encodeName(link_).constData()) != 0) {
        if (error)
            *error = SystemError("symlink");
        return false;
    }
    return true;
}

bool SimulatedUnit::SetLink(const QString& linkPath, QString* error) {
    // Kept so that Reopen can move the link and the destructor can remove it. A path must be open
    // already, since the link points to path_.
    link_ = linkPath;
    return PointLink(error);
}

void SimulatedUnit::Start() {
    if (!master_.valid())
        return;
    readNotifier_ = std::make_unique<QSocketNotifier>(master_.get(), QSocketNotifier::Read);
    connect(readNotifier_.get(), &QSocketNotifier::activated, this, &SimulatedUnit::OnReadable);
    writeNotifier_ = std::make_unique<QSocketNotifier>(master_.get(), QSocketNotifier::Write);
    // An idle line is nearly always writable, so an enabled notifier would fire without end.
    // OnWritable enables it only while bytes are left over.
    writeNotifier_->setEnabled(false);
    connect(writeNotifier_.get(), &QSocketNotifier::activated, this, &SimulatedUnit::OnWritable);
    UpdateStream();
}

void SimulatedUnit::CloseLine() {
    // The notifiers go before the descriptors they watch, whose numbers may be reused once closed.
    readNotifier_.reset();
    writeNotifier_.reset();
    pumpTimer_.stop();
    streamTimer_.stop();
    pending_.clear();
    out_.clear();
    master_.reset();
    slave_.reset();
}

void SimulatedUnit::Vanish() {
    // A second call finds the line closed and sends no second LineClosed.
    const bool wasOpen = master_.valid();
    CloseLine();
    // As with an adapter pulled out, the path leads nowhere now; the freed pseudo-terminal number may go
    // to someone else's terminal, which the link must not take for this unit.
    if (!link_.isEmpty()) {
        QFile::remove(link_);
        [[maybe_unused]] const int linked =
            ::symlink(QFile::encodeName(link_ + QStringLiteral(".gone")).constData(),
                      QFile::encodeName(link_).constData());
    }
    if (wasOpen)
        emit LineClosed();
}

QString SimulatedUnit::Reopen(QString* error) {
    CloseLine();
    const QString path = OpenPty(error);
    if (path.isEmpty())
        return {};
    if (!link_.isEmpty() && !PointLink(error))
        return {};
    Start();
    return path;
}

int SimulatedUnit::PendingInput() const {
    int pending = 0;
    if (!master_.valid() || ::ioctl(master_.get(), FIONREAD, &pending) != 0)
        return 0;
    return pending;
}

void SimulatedUnit::OnReadable() {
    char buffer[4096];
    const auto n = ::read(master_.get(), buffer, sizeof buffer);
    if (n <= 0) {
        // Nothing to read just now; the notifier calls again.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        Vanish(); // the device is gone
        return;
    }
    for (int key : reader_.Append(std::string_view(buffer, std::size_t(n)))) {
        // Counted before Answer, so commands that get no answer count too.
        ++commandsReceived_;
        emit KeyReceived(key);
        Answer(key);
        // A slot on KeyReceived may have closed the line; the other keys of this read are then
        // dropped.
        if (!master_.valid())
            return;
    }
}

void SimulatedUnit::Answer(int key) {
    // The count goes up only for link keys while this is on: the 1st and 3rd are odd and go
    // unanswered, the 2nd and 4th are answered.
    if (key == LinkKeyNumber && misbehaviour_.everySecondProbe && ++probes_ % 2 == 1)
        return;
    // A silent unit is as good as switched off: the key does nothing either.
    if (misbehaviour_.silent)
        return;
    if (key == misbehaviour_.loseKey && !keyLost_) {
        keyLost_ = true;
        return;
    }
    if (key != misbehaviour_.ignoreKey)
        state_.PressKey(key);
    // At least one frame leaves, even if floodFrames is 0 or less. Each frame gets noise of its
    // own.
    for (int i = 0; i < std::max(1, misbehaviour_.floodFrames); ++i) {
        QByteArray bytes;
        for (int n = 0; n < misbehaviour_.noiseBytes; ++n) {
            char c = char(random_() & 0xff);
            bytes += c == '=' ? '?' : c;
        }
        const std::string frame = state_.Frame();
        bytes.append(frame.data(), qsizetype(frame.size()));
        Schedule(bytes, misbehaviour_.delayMs);
    }
    if (misbehaviour_.vanishAfter > 0 && ++answered_ >= misbehaviour_.vanishAfter)
        QTimer::singleShot(misbehaviour_.delayMs + 50, this, &SimulatedUnit::Vanish); // let the answer leave
}

void SimulatedUnit::SendRaw(const QByteArray& bytes) {
    // Goes round Schedule, so these bytes are neither delayed nor cut into pieces.
    pending_.push_back({bytes, std::max(clock_.elapsed(), lastDue_)});
    Pump();
}

void SimulatedUnit::ReleaseAnswers(int count) {
    const auto now = clock_.elapsed();
    // Counts queue entries; with pieceSize 0 an entry is one frame with its noise. The min leaves
    // alone what is already due.
    for (auto it = pending_.begin(); it != pending_.end() && count > 0; ++it, --count)
        it->due = std::min(it->due, now);
    Pump();
}

// Queues bytes to leave after delayMs, in pieces if asked, never overtaking what is queued already.
void SimulatedUnit::Schedule(const QByteArray& bytes, int delayMs) {
    const auto now = clock_.elapsed();
    // An answer due at 100 ms holds back one queued at 10 ms without delay: lastDue_ makes that
    // one due at 100 too.
    qint64 due = std::max(now + delayMs, lastDue_);
    // With a delay of 20 ms, commands at 0 and 15 ms are due at 20 and 35; the second moves the
    // first to 35, and both leave together.
    if (misbehaviour_.answersTogether)
        for (Piece& waiting : pending_)
            waiting.due = due;
    const qsizetype piece = misbehaviour_.pieceSize > 0 ? misbehaviour_.pieceSize : bytes.size();
    // A 36-byte frame with pieceSize 10 leaves as 10, 10, 10 and 6 bytes, each pieceGapMs after
    // the one before.
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        pending_.push_back({bytes.mid(at, piece), due});
        lastDue_ = due;
        if (misbehaviour_.pieceSize > 0)
            due += misbehaviour_.pieceGapMs;
    }
    Pump();
}

void SimulatedUnit::Pump() {
    const auto now = clock_.elapsed();
    const bool spaced = misbehaviour_.pieceSize > 0;
    // Looks only at the front, so bytes leave in the order they were queued.
    while (!pending_.empty() && pending_.front().due <= now) {
        out_ += pending_.front().bytes;
        pending_.pop_front();
        if (spaced) {
            OnWritable(); // each piece its own write
            // The line is full; taking more pieces now would merge them into one write.
            if (!out_.isEmpty())
                break;
        }
    }
    OnWritable();
    if (!pending_.empty() && master_.valid())
        pumpTimer_.start(int(std::max<qint64>(0, pending_.front().due - now)));
}

void SimulatedUnit::OnWritable() {
    if (!master_.valid())
        return;
    while (!out_.isEmpty()) {
        const auto n = ::write(master_.get(), out_.constData(), std::size_t(out_.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // On any other error the bytes are dropped; noticing that the device is gone is left
            // to OnReadable.
            if (errno != EAGAIN)
                out_.clear();
            break;
        }
        // A write may take only part; the rest stays for the next round.
        out_.remove(0, n);
    }
    if (writeNotifier_)
        writeNotifier_->setEnabled(!out_.isEmpty());
    // Takes up the queue again after a full line has drained. An overdue piece would give a
    // negative interval, hence the max.
    if (out_.isEmpty() && !pending_.empty() && !pumpTimer_.isActive())
        pumpTimer_.start(int(std::max<qint64>(0, pending_.front().due - clock_.elapsed())));
}

} // namespace sorvan::sim
