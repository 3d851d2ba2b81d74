// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) turned into an ordinary event of the
// event loop: the handler only writes the signal's number into a pipe, which the loop reads.
//
// A second such signal while the first is being handled ends the program the hard way, but first removes
// the lock files of the ports this process holds (files whose first line is our process id in the lock
// folders), so another user of the PC is not locked out. Only async-signal-safe calls are made there.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <array>
#include <csignal>
#include <memory>

namespace sorvan {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // lockFolders: where the port layer keeps its lock files.
    explicit TerminationSignals(const QStringList& lockFolders, QObject* parent = nullptr);
    // Puts the earlier actions back.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received(int signalNumber);

private:
    void ReadPipe();

    std::array<struct sigaction, 3> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace sorvan
