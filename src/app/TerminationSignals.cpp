#include "TerminationSignals.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sorvan {

namespace {

constexpr std::array<int, 3> Handled{SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but plain globals: one pipe for the process, the number of signals
// seen, and the lock folders as plain C strings, filled before any handler is installed.
int pipeFds[2] = {-1, -1};
std::atomic<int> signalsSeen{0};
static_assert(std::atomic<int>::is_always_lock_free);
constexpr std::size_t MaxLockFolders = 16;
char lockFolderPaths[MaxLockFolders][PATH_MAX];
std::size_t lockFolderCount = 0;

// The process id that stands at the start of text (a lock file's first line), or -1.
long LeadingNumber(const char* text, ssize_t size) {
    long value = 0;
    ssize_t i = 0;
    while (i < size && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const ssize_t first = i;
    for (; i < size && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return i > first ? value : -1;
}

// Removes, from each lock folder, the lock files ("LCK..NAME") whose first line names this process.
// Directory entries are read with the getdents64 system call: opendir and readdir may allocate.
void RemoveOwnLockFiles() {
    const long self = long(::getpid());
    for (std::size_t f = 0; f < lockFolderCount; ++f) {
        const int dir = ::open(lockFolderPaths[f], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            continue;
        alignas(8) char entries[4096];
        for (;;) {
            const long got = ::syscall(SYS_getdents64, dir, entries, sizeof entries);
            if (got <= 0)
                break;
            for (long at = 0; at < got;) {
                // struct linux_dirent64: inode (8), offset (8), record length (2), type (1), name.
                unsigned short length = 0;
                std::memcpy(&length, entries + at + 16, sizeof length);
                const char* name = entries + at + 19;
                at += length;
                if (length == 0 || std::strncmp(name, "LCK..", 5) != 0)
                    continue;
                const int lock = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                if (lock < 0)
                    continue;
                char head[32];
                const ssize_t n = ::read(lock, head, sizeof head);
                ::close(lock);
                if (n > 0 && LeadingNumber(head, n) == self)
                    ::unlinkat(dir, name, 0);
            }
        }
        ::close(dir);
    }
}

extern "C" void OnTerminationSignal(int signalNumber) {
    const int savedErrno = errno;
    if (signalsSeen.fetch_add(1) == 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a signal the loop has yet to read; this one adds nothing.
        [[maybe_unused]] const auto written = ::write(pipeFds[1], &byte, 1);
        errno = savedErrno;
        return;
    }
    // The first one is still being handled: the program does not respond, or is asked twice. End it,
    // leaving no lock behind; the signal, now with its default action, ends us as the handler returns.
    RemoveOwnLockFiles();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signalNumber, &byDefault, nullptr);
    ::raise(signalNumber);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(const QStringList& lockFolders, QObject* parent) : QObject(parent) {
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("TerminationSignals: no pipe (%d); signals keep their default action", errno);
        return;
    }
    lockFolderCount = 0;
    for (const QString& folder : lockFolders) {
        const QByteArray name = QFile::encodeName(folder);
        if (lockFolderCount == MaxLockFolders || name.isEmpty() || name.size() >= PATH_MAX)
            continue;
        std::memcpy(lockFolderPaths[lockFolderCount], name.constData(), std::size_t(name.size()) + 1);
        ++lockFolderCount;
    }
    signalsSeen = 0;
    notifier_ = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // The other two wait while one is handled, so the count and the sweep are never interleaved.
    for (int signalNumber : Handled)
        sigaddset(&action.sa_mask, signalNumber);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &previous_[i], nullptr);
}

void TerminationSignals::ReadPipe() {
    unsigned char byte = 0;
    while (::read(pipeFds[0], &byte, 1) == 1)
        emit Received(byte);
}

} // namespace sorvan
