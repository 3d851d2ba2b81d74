// The console program (the test driver around the program's own run) as a process of a test, its output
// read line by line. See console_driver.cpp for its commands and what it prints.
#pragma once

#include "Timeouts.h"

#include <QProcess>
#include <QtTest>
#include <csignal>

namespace sorvan::test {

// The console process, its output read line by line. A null ini leaves the settings files to the
// program's own choice; program names another copy of the driver.
class Console {
public:
    Console(const QString& ini, const QStringList& ports, const QStringList& arguments = {},
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            const QString& program = QStringLiteral(SORVAN_CONSOLE_DRIVER)) {
        QProcessEnvironment env = environment;
        if (ini.isNull())
            env.remove(QStringLiteral("SORVAN_DRIVER_INI"));
        else
            env.insert(QStringLiteral("SORVAN_DRIVER_INI"), ini);
        env.insert(QStringLiteral("SORVAN_DRIVER_PORTS"), ports.join('\n'));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
    }
    ~Console() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool Started() { return process_.waitForStarted(Long); }
    // Waits until a line of output equals line.
    bool WaitForLine(const QString& line) {
        return QTest::qWaitFor([&] { return Read().contains(line); }, Long);
    }
    // Waits until a line of output starts with start, and gives it (empty when none came).
    QString WaitForLineStarting(const QString& start) {
        QString found;
        [[maybe_unused]] const bool seen = QTest::qWaitFor(
            [&] {
                for (const QString& line : Read())
                    if (line.startsWith(start))
                        return !(found = line).isEmpty();
                return false;
            },
            Long);
        return found;
    }
    void Command(const QString& command) {
        process_.write((command + '\n').toLocal8Bit());
        process_.waitForBytesWritten(Long);
    }
    void Signal(int signalNumber) { ::kill(pid_t(process_.processId()), signalNumber); }
    bool WaitForEnd(int timeoutMs) { return process_.waitForFinished(timeoutMs); }
    QProcess& Process() { return process_; }
    QStringList Read() {
        buffer_ += process_.readAllStandardOutput();
        lines_ = QString::fromLocal8Bit(buffer_).split('\n');
        return lines_;
    }

private:
    QProcess process_;
    QByteArray buffer_;
    QStringList lines_;
};

} // namespace sorvan::test
