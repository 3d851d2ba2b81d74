// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) turned into an ordinary event of the
// event loop: the handler only writes the signal's number into a pipe, which the loop reads.
//
// The first such signal restores the default action, so a second one ends a program that no longer
// responds the hard way.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <memory>

namespace sorvan {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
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
