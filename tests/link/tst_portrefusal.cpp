// Ports that refused to open, told once per reason in words a teacher can act on.
#include "link/PortRefusal.h"

#include <QtTest>

using namespace sorvan;

Q_DECLARE_METATYPE(std::vector<sorvan::RefusedPort>)

class TestPortRefusal : public QObject {
    Q_OBJECT
private slots:
    void sentences_data();
    void sentences();
};

void TestPortRefusal::sentences_data() {
    QTest::addColumn<std::vector<RefusedPort>>("ports");
    QTest::addColumn<QStringList>("expected");
    const QString dialout =
        QStringLiteral(": ask for your account to be added to the 'dialout' group, then log "
                       "in again.");
    QTest::newRow("none") << std::vector<RefusedPort>{} << QStringList{};
    QTest::newRow("not permitted") << std::vector<RefusedPort>{{PortRefusal::NotPermitted,
                                                                "/dev/ttyUSB0",
                                                                {}}}
                                   << QStringList{"You may not use /dev/ttyUSB0" + dialout};
    QTest::newRow("in use") << std::vector<RefusedPort>{{PortRefusal::InUse, "/dev/ttyS0", {}}}
                            << QStringList{
                                   "/dev/ttyS0 is in use by another program: close it, then connect again."};
    QTest::newRow("locked") << std::vector<RefusedPort>{{PortRefusal::InUse, "/dev/ttyS0",
                                                         "/var/lock/LCK..ttyS0"}}
                            << QStringList{
                                   "/dev/ttyS0 is in use by another program or was left locked "
                                   "(/var/lock/LCK..ttyS0): close that program; if none runs, ask for "
                                   "the lock file to be deleted."};
    // A search meets the same reason on several ports, and a port twice (the remembered port is tested,
    // then its list entry): one sentence a reason, each port named once, reasons in the order met.
    QTest::newRow("one sentence a reason")
        << std::vector<RefusedPort>{{PortRefusal::InUse, "/dev/ttyS0", {}},
                                    {PortRefusal::NotPermitted, "/dev/ttyUSB0", {}},
                                    {PortRefusal::InUse, "/dev/ttyS0", {}},
                                    {PortRefusal::NotPermitted, "/dev/ttyUSB1", {}}}
        << QStringList{"/dev/ttyS0 is in use by another program: close it, then connect again.",
                       "You may not use /dev/ttyUSB0, /dev/ttyUSB1" + dialout};
}

void TestPortRefusal::sentences() {
    QFETCH(std::vector<RefusedPort>, ports);
    QFETCH(QStringList, expected);
    QCOMPARE(DescribeRefusals(ports), expected);
}

QTEST_APPLESS_MAIN(TestPortRefusal)
#include "tst_portrefusal.moc"
