#include "files/WholeFileSave.h"

#include "files/FileDescriptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvan {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reserves the first size bytes of the file, so the writes that follow cannot run out of space (on a
// file system with delayed allocation a full disk would otherwise show only after the rename). A file
// system that cannot reserve is written without.
std::optional<QString> Reserve(int fd, qint64 size) {
    if (size <= 0)
        return std::nullopt;
    const int error = ::posix_fallocate(fd, 0, off_t(size));
    if (error == 0 || error == EOPNOTSUPP || error == EINVAL)
        return std::nullopt;
    return SystemReason(error);
}

std::optional<QString> Sync(int fd) {
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return std::nullopt;
    return SystemReason(errno);
}

std::optional<QString> WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, std::size_t(bytes.size() - done), off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return SystemReason(errno);
        }
        done += n;
    }
    return std::nullopt;
}

// Rewrites an existing regular file in place: the space first (nothing is written if it cannot be had),
// then the bytes over the old ones, then the length, so the old file is never shortened before the new
// content stands whole.
std::optional<QString> RewriteInPlace(const QByteArray& name, const QByteArray& bytes) {
    const FileDescriptor file(::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return SystemReason(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return SystemReason(errno);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("WholeFileSave", "it is not a regular file");
    if (bytes.size() > info.st_size) {
        if (auto failure = Reserve(file.get(), bytes.size()))
            return failure;
    }
    if (auto failure = WriteAll(file.get(), bytes))
        return failure;
    if (::ftruncate(file.get(), off_t(bytes.size())) != 0)
        return SystemReason(errno);
    return Sync(file.get());
}

} // namespace

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    // Qt's own direct-write fallback truncates the file before writing it; ours below does not.
    out.setDirectWriteFallback(false);
    if (out.open(QIODevice::WriteOnly)) {
        const int fd = out.handle();
        std::optional<QString> failure = Reserve(fd, bytes.size());
        if (!failure && out.write(bytes) != bytes.size())
            failure = out.errorString();
        if (!failure && !out.flush())
            failure = out.errorString();
        if (!failure)
            failure = Sync(fd);
        if (failure) {
            out.cancelWriting();
            out.commit(); // removes the temporary file
            return failure;
        }
        if (!out.commit())
            return out.errorString();
        return std::nullopt;
    }

    // The folder takes no new file. An existing file may still be writable in place.
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0)
        return RewriteInPlace(name, bytes);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return SystemReason(errno);
    return out.errorString();
}

} // namespace sorvan
