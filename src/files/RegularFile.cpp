#include "files/RegularFile.h"

#include "files/FileDescriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvan {

namespace {

RegularFileRead Failed(QString why) {
    return {RegularFileRead::Outcome::Failed, {}, std::move(why)};
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Only a regular file is read; the kind is named in the report.
std::optional<QString> NotRegular(const struct stat& info, qint64 maxBytes) {
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("RegularFile", "it is a folder, not a file");
    if (S_ISFIFO(info.st_mode))
        return QCoreApplication::translate("RegularFile", "it is a pipe, not a file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QCoreApplication::translate("RegularFile", "it is a device, not a file");
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("RegularFile", "it is not a regular file");
    if (info.st_size > maxBytes)
        return QCoreApplication::translate("RegularFile", "it is larger than %1 bytes").arg(maxBytes);
    return std::nullopt;
}

} // namespace

RegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Looked at before it is opened: opening a FIFO waits for a writer, opening a device may act on it.
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return Failed(SystemReason(errno));
    }
    if (auto why = NotRegular(info, maxBytes))
        return Failed(*why);

    // The path may be swapped between the look and the open: non-blocking, and looked at again.
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return Failed(SystemReason(errno));
    if (::fstat(file.get(), &info) != 0)
        return Failed(SystemReason(errno));
    if (auto why = NotRegular(info, maxBytes))
        return Failed(*why);

    // Room for what the file holds now. A file that grows while it is read is cut off at one byte over
    // the limit and refused.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failed(SystemReason(errno));
        }
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
        if (bytes.size() > maxBytes)
            return Failed(
                QCoreApplication::translate("RegularFile", "it is larger than %1 bytes").arg(maxBytes));
    }
    return {RegularFileRead::Outcome::Read, std::move(bytes), {}};
}

bool IsUtf8Text(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

QString UnreadableFileText(const QString& path, const QString& why) {
    return QCoreApplication::translate("RegularFile", "%1 cannot be read: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace sorvan
