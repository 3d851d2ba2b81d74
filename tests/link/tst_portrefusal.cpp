// Why ports refused to open: the remembered port's reason for the veil, in words a teacher can act on, and
// the other ports' reasons for the port dialog's log, one sentence a reason.
#include "link/PortRefusal.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace sorvan;

Q_DECLARE_METATYPE(std::vector<sorvan::RefusedPort>)
Q_DECLARE_METATYPE(sorvan::RefusedPort)

namespace {

RefusedPort Held(const QString& path, qint64 pid, const QString& program, bool ours) {
    RefusedPort port{PortRefusal::InUse, path, "/var/lock/LCK.." + path.mid(5)};
    port.lockPid = pid;
    port.lockProgram = program;
    port.lockIsOurs = ours;
    return port;
}

RefusedPort Denied(const QString& path, const QString& group, GroupMembership membership) {
    RefusedPort port{PortRefusal::NotPermitted, path};
    port.group = group;
    port.membership = membership;
    port.groupMayOpen = group != "root"; // as ExamineRefusal judges root's group
    return port;
}

} // namespace

class TestPortRefusal : public QObject {
    Q_OBJECT
private slots:
    void rememberedPort_data();
    void rememberedPort();
    void sentences_data();
    void sentences();
    void lockHolderFromTheLockFile();
    void groupThatMayOpenTheDevice();
};

// What the veil says for the remembered port, in each situation a search can end in.
void TestPortRefusal::rememberedPort_data() {
    QTest::addColumn<std::vector<RefusedPort>>("refused"); // what the connect met
    QTest::addColumn<bool>("exists");                      // is anything at the remembered path now
    QTest::addColumn<QString>("reason");                   // empty: the veil names none
    const QString usb0 = "/dev/ttyUSB0";
    QTest::newRow("silent unit, nothing refused") << std::vector<RefusedPort>{} << true << "";
    QTest::newRow("unplugged") << std::vector<RefusedPort>{} << false
                               << "/dev/ttyUSB0 is not there (unplugged?).";
    // The case a teacher met: the adapter was pulled, and another port of the machine refused. The veil
    // tells of the remembered port, not of the other one.
    QTest::newRow("unplugged, another port refused")
        << std::vector<RefusedPort>{Denied("/dev/ttyS0", "root", GroupMembership::NotMember)} << false
        << "/dev/ttyUSB0 is not there (unplugged?).";
    QTest::newRow("another port refused, the remembered one silent")
        << std::vector<RefusedPort>{Denied("/dev/ttyS0", "root", GroupMembership::NotMember)} << true << "";
    QTest::newRow("not permitted, not in the group")
        << std::vector<RefusedPort>{Denied(usb0, "dialout", GroupMembership::NotMember)} << true
        << "You may not use /dev/ttyUSB0: ask for your account to be added to the group 'dialout', then log "
           "in again.";
    QTest::newRow("not permitted, group of another name")
        << std::vector<RefusedPort>{Denied(usb0, "uucp", GroupMembership::NotMember)} << true
        << "You may not use /dev/ttyUSB0: ask for your account to be added to the group 'uucp', then log in "
           "again.";
    QTest::newRow("not permitted, joined since the login")
        << std::vector<RefusedPort>{Denied(usb0, "dialout", GroupMembership::NotThisLogin)} << true
        << "You may not use /dev/ttyUSB0 yet: your account joined the group 'dialout' after you logged in. "
           "Log "
           "out and in again.";
    QTest::newRow("not permitted, in the group already")
        << std::vector<RefusedPort>{Denied(usb0, "dialout", GroupMembership::Member)} << true
        << "You may not use /dev/ttyUSB0, although you are in its group 'dialout': ask for the device's "
           "permissions to be checked.";
    // root:root 0600, or root's group: joining the group is never the advice.
    QTest::newRow("not permitted, no group may open it")
        << std::vector<RefusedPort>{Denied(usb0, "root", GroupMembership::NotMember)} << true
        << "/dev/ttyUSB0 is open to no group of accounts: ask IT to install the udev rule described in " +
               AdministratorNotesPath() + ".";
    QTest::newRow("not permitted, group unknown")
        << std::vector<RefusedPort>{RefusedPort{PortRefusal::NotPermitted, usb0}} << true
        << "You may not use /dev/ttyUSB0: ask for access to it, then log in again.";
    QTest::newRow("in use by our own program")
        << std::vector<RefusedPort>{Held(usb0, 4242, "org.example.sorvan", true)} << true
        << "Sorvan is already running and uses /dev/ttyUSB0: use that window, or close it and connect again.";
    QTest::newRow("in use by a named program")
        << std::vector<RefusedPort>{Held(usb0, 4242, "minicom", false)} << true
        << "/dev/ttyUSB0 is in use by minicom (process 4242): close that program, then connect again.";
    QTest::newRow("in use by a process the lock names")
        << std::vector<RefusedPort>{Held(usb0, 4242, "", false)} << true
        << "/dev/ttyUSB0 is in use by process 4242: close that program, then connect again.";
    QTest::newRow("in use, no lock")
        << std::vector<RefusedPort>{RefusedPort{PortRefusal::InUse, usb0}} << true
        << "/dev/ttyUSB0 is in use by another program: close it, then connect again.";
    QTest::newRow("in use, lock unreadable")
        << std::vector<RefusedPort>{RefusedPort{PortRefusal::InUse, usb0, "/var/lock/LCK..ttyUSB0"}} << true
        << "/dev/ttyUSB0 is in use by another program or was left locked (/var/lock/LCK..ttyUSB0): close "
           "that "
           "program; if none runs, ask for the lock file to be deleted.";
    QTest::newRow("its own refusal among others")
        << std::vector<RefusedPort>{Denied("/dev/ttyS0", "root", GroupMembership::NotMember),
                                    Held(usb0, 7, "minicom", false)}
        << true << "/dev/ttyUSB0 is in use by minicom (process 7): close that program, then connect again.";
}

void TestPortRefusal::rememberedPort() {
    QFETCH(std::vector<RefusedPort>, refused);
    QFETCH(bool, exists);
    QFETCH(QString, reason);
    const std::optional<RefusedPort> own = RememberedPortRefusal("/dev/ttyUSB0", refused, exists);
    QCOMPARE(own ? DescribeRefusal(*own) : QString(), reason);
}

void TestPortRefusal::sentences_data() {
    QTest::addColumn<std::vector<RefusedPort>>("ports");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << std::vector<RefusedPort>{} << QStringList{};
    // A search meets the same reason on several ports, and a port twice (the remembered port is tested,
    // then its list entry): one sentence a reason, each port named once, reasons in the order met.
    QTest::newRow("one sentence a reason")
        << std::vector<RefusedPort>{{PortRefusal::InUse, "/dev/ttyS0"},
                                    Denied("/dev/ttyUSB0", "dialout", GroupMembership::NotMember),
                                    {PortRefusal::InUse, "/dev/ttyS0"},
                                    Denied("/dev/ttyUSB1", "dialout", GroupMembership::NotMember)}
        << QStringList{"/dev/ttyS0 is in use by another program: close it, then connect again.",
                       "You may not use /dev/ttyUSB0, /dev/ttyUSB1: ask for your account to be added to the "
                       "group 'dialout', then log in again."};
    // Ports of different groups, or held by different programs, are told apart.
    QTest::newRow("different groups")
        << std::vector<RefusedPort>{Denied("/dev/ttyS0", "root", GroupMembership::NotMember),
                                    Denied("/dev/ttyUSB0", "dialout", GroupMembership::NotMember)}
        << QStringList{
               "/dev/ttyS0 is open to no group of accounts: ask IT to install the udev rule described in " +
                   AdministratorNotesPath() + ".",
               "You may not use /dev/ttyUSB0: ask for your account to be added to the group 'dialout', "
               "then log in again."};
}

void TestPortRefusal::sentences() {
    QFETCH(std::vector<RefusedPort>, ports);
    QFETCH(QStringList, expected);
    QCOMPARE(DescribeRefusals(ports), expected);
}

// A lock as the serial port layer leaves it (QLockFile's record) names its process and program; ours is
// told apart by the program's name.
void TestPortRefusal::lockHolderFromTheLockFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockPath = dir.filePath("LCK..ttyUSB0");
    QLockFile lock(lockPath);
    QVERIFY(lock.tryLock());
    RefusedPort port{PortRefusal::InUse, "/dev/ttyUSB0", lockPath};
    ExamineRefusal(port, QCoreApplication::applicationName());
    QCOMPARE(port.lockPid, QCoreApplication::applicationPid());
    QCOMPARE(port.lockProgram, QCoreApplication::applicationName());
    QVERIFY(port.lockIsOurs);
    QCOMPARE(
        DescribeRefusal(port),
        "Sorvan is already running and uses /dev/ttyUSB0: use that window, or close it and connect again.");
    RefusedPort other{PortRefusal::InUse, "/dev/ttyUSB0", lockPath};
    ExamineRefusal(other, "another-name");
    QVERIFY(!other.lockIsOurs);
    QCOMPARE(DescribeRefusal(other), QStringLiteral("/dev/ttyUSB0 is in use by %1 (process %2): close that "
                                                    "program, then connect again.")
                                         .arg(QCoreApplication::applicationName())
                                         .arg(QCoreApplication::applicationPid()));
}

// Only a group that may read and write the device, and is not root's, is worth joining.
void TestPortRefusal::groupThatMayOpenTheDevice() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString device = dir.filePath("ttyUSB9");
    QFile file(device);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    for (const bool groupReadWrite : {false, true}) {
        QVERIFY(QFile::setPermissions(
            device, QFile::ReadOwner | QFile::WriteOwner |
                        (groupReadWrite ? QFile::ReadGroup | QFile::WriteGroup : QFile::Permissions())));
        RefusedPort port{PortRefusal::NotPermitted, device};
        ExamineRefusal(port, "org.example.sorvan");
        QCOMPARE(port.groupMayOpen, groupReadWrite && ::getegid() != 0);
        QCOMPARE(DescribeRefusal(port).contains("README.Debian"), !port.groupMayOpen);
    }
}

QTEST_GUILESS_MAIN(TestPortRefusal)
#include "tst_portrefusal.moc"
