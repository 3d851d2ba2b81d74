// Runs a test case as an ordinary user: root passes every permission check, so a case about a folder or
// a port the user may not use runs itself again as the user nobody and takes that run's verdict.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <unistd.h>

namespace sorvan::test {

enum class AsOrdinaryUser { Here, Skip, Passed, Failed };

inline AsOrdinaryUser RunAsOrdinaryUser(int timeoutMs = 240000) {
    if (geteuid() != 0)
        return AsOrdinaryUser::Here;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return AsOrdinaryUser::Skip;
    // The case again, and of a data-driven case only the current row.
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* row = QTest::currentDataTag())
        testCase += QLatin1Char(':') + QString::fromLatin1(row);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                          QCoreApplication::applicationFilePath(), testCase});
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        return AsOrdinaryUser::Failed;
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? AsOrdinaryUser::Passed
                                                                               : AsOrdinaryUser::Failed;
}

} // namespace sorvan::test

#define SORVAN_RUN_AS_ORDINARY_USER()                                                                        \
    switch (sorvan::test::RunAsOrdinaryUser()) {                                                             \
    case sorvan::test::AsOrdinaryUser::Here:                                                                 \
        break;                                                                                               \
    case sorvan::test::AsOrdinaryUser::Skip:                                                                 \
        QSKIP("needs setpriv to run as an ordinary user");                                                   \
    case sorvan::test::AsOrdinaryUser::Passed:                                                               \
        return;                                                                                              \
    case sorvan::test::AsOrdinaryUser::Failed:                                                               \
        QFAIL("the case failed when run as nobody");                                                         \
    }
