// Ports that refuse us, as only an ordinary user sees them (root passes both checks): a port held for
// exclusive use by another program, and one we may not open. Run as root, each case runs itself again as
// the user nobody.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {

QStringList Refused(const QString& port) {
    return {port + " -> opening", port + " -> open error", port + " -> failed"};
}

enum class Where { Here, Skip, PassedAsNobody, FailedAsNobody };

// Root runs the case again as nobody and reads its verdict; anyone else runs it here.
Where RunAsOrdinaryUser() {
    if (geteuid() != 0)
        return Where::Here;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return Where::Skip;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(setpriv,
                {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                 QCoreApplication::applicationFilePath(), QString::fromLatin1(QTest::currentTestFunction())});
    if (!child.waitForFinished(Long * 8)) {
        child.kill();
        child.waitForFinished();
        return Where::FailedAsNobody;
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? Where::PassedAsNobody
                                                                               : Where::FailedAsNobody;
}

#define RUN_AS_ORDINARY_USER()                                                                               \
    switch (RunAsOrdinaryUser()) {                                                                           \
    case Where::Here:                                                                                        \
        break;                                                                                               \
    case Where::Skip:                                                                                        \
        QSKIP("needs setpriv to run as an ordinary user");                                                   \
    case Where::PassedAsNobody:                                                                              \
        return;                                                                                              \
    case Where::FailedAsNobody:                                                                              \
        QFAIL("the case failed when run as nobody");                                                         \
    }

} // namespace

class TestLinkUnprivileged : public QObject {
    Q_OBJECT
private slots:
    void heldByAnotherProgram();
    void notPermitted();
};

void TestLinkUnprivileged::heldByAnotherProgram() {
    RUN_AS_ORDINARY_USER();
    UnitOnPty unit;
    // Another program holds the device for exclusive use, without any lock file.
    const int other = ::open(QFile::encodeName(unit.Port()).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(other >= 0);
    QCOMPARE(::ioctl(other, TIOCEXCL), 0);
    LinkUnderTest l;
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, Refused(unit.Port()), Long);
    QTRY_COMPARE_WITH_TIMEOUT(
        l.view.problems,
        QStringList{unit.Port() + " is in use by another program: close it, then connect again."}, Long);
    ::ioctl(other, TIOCNXCL); // as the other program gives the port up
    ::close(other);
    l.view.statusTexts.clear();
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(unit.Port()), Long);
}

void TestLinkUnprivileged::notPermitted() {
    RUN_AS_ORDINARY_USER();
    UnitOnPty unit;
    const QByteArray device = QFile::encodeName(QFile::symLinkTarget(unit.Port()));
    QCOMPARE(::chmod(device.constData(), 0), 0);
    LinkUnderTest l;
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, Refused(unit.Port()), Long);
    QTRY_COMPARE_WITH_TIMEOUT(
        l.view.problems,
        QStringList{"You may not use " + unit.Port() +
                    ": ask for your account to be added to the 'dialout' group, then log "
                    "in again."},
        Long);
    QCOMPARE(::chmod(device.constData(), S_IRUSR | S_IWUSR), 0);
    l.view.statusTexts.clear();
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(unit.Port()), Long);
    QVERIFY(l.view.problems.isEmpty()); // the next connect began by taking the reason back
}

QTEST_GUILESS_MAIN(TestLinkUnprivileged)
#include "tst_link_unprivileged.moc"
