// Port list entries from pairs of device name and port name: forming, sorting, skipping.
#include "FixedPortPairSource.h"
#include "link/PortList.h"
#include "link/SystemPortPairSource.h"

#include <QtTest>

using namespace sorvan;

using Pairs = std::vector<PortPair>;
Q_DECLARE_METATYPE(Pairs)

class TestPortList : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void noSourceGivesNoList();
    void portNameOfEntry_data();
    void portNameOfEntry();
    void fixedSourceCanBeRefilled();
    void systemSourceLists();
};

void TestPortList::entries_data() {
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QStringList>("expected");

    using namespace std::string_literals;
    QTest::newRow("one digit before two digits")
        << Pairs{{"\\Device\\Serial9", "COM10\0"s},
                 {"\\Device\\Serial1", "COM2\0"s},
                 {"\\Device\\Serial0", "COM1\0"s}}
        << QStringList{"COM1 - Serial0", "COM2 - Serial1", "COM10 - Serial9"};
    QTest::newRow("short device name: port name alone")
        << Pairs{{"\\Device\\", "COM3"}, {"Serial", "COM4"}} << QStringList{"COM3", "COM4"};
    QTest::newRow("no values: empty list") << Pairs{} << QStringList{};
    QTest::newRow("with or without terminator")
        << Pairs{{"\\Device\\Serial0", "COM1\0"s},
                 {"\\Device\\Serial1", "COM2"},
                 {"\\Device\\Serial2", "COM3\0\0"s}}
        << QStringList{"COM1 - Serial0", "COM2 - Serial1", "COM3 - Serial2"};
    QTest::newRow("bluetooth listed like any other")
        << Pairs{{"\\Device\\BthModem0", "COM5"}, {"\\Device\\Serial0", "COM1"}}
        << QStringList{"COM1 - Serial0", "COM5 - BthModem0"};
    QTest::newRow("three digits between COM10 and COM11")
        << Pairs{{"\\Device\\a", "COM11"},
                 {"\\Device\\b", "COM100"},
                 {"\\Device\\c", "COM10"},
                 {"\\Device\\d", "COM9"}}
        << QStringList{"COM9 - d", "COM10 - c", "COM100 - b", "COM11 - a"};
    QTest::newRow("case-insensitive")
        << Pairs{{"\\Device\\x", "com2"}, {"\\Device\\y", "COM1"}} << QStringList{"COM1 - y", "com2 - x"};
    // A short entry is skipped, not the whole list.
    QTest::newRow("short entry skipped")
        << Pairs{{"\\Device\\", "AB"}, {"\\Device\\Serial0", "COM1"}, {"\\Device\\", ""}}
        << QStringList{"COM1 - Serial0"};
    QTest::newRow("short name with description kept")
        << Pairs{{"\\Device\\Serial7", "S7"}, {"\\Device\\Serial0", "COM1"}}
        << QStringList{"COM1 - Serial0", "S7 - Serial7"};
    QTest::newRow("three-character name keeps its separator")
        << Pairs{{"\\Device\\Serial7", "ABC"}} << QStringList{"ABC - Serial7"};
    QTest::newRow("linux names") << Pairs{{"\\Device\\", "ttyS1"},
                                          {"\\Device\\USB Serial", "ttyUSB0"},
                                          {"\\Device\\", "ttyS0"}}
                                 << QStringList{"ttyS0", "ttyS1", "ttyUSB0 - USB Serial"};
}

void TestPortList::entries() {
    QFETCH(Pairs, pairs);
    QFETCH(QStringList, expected);
    const auto list = BuildPortList(pairs);
    QVERIFY(list.has_value());
    QCOMPARE(*list, expected);
}

void TestPortList::noSourceGivesNoList() {
    QVERIFY(!BuildPortList(std::nullopt).has_value());
    FixedPortPairSource none(std::nullopt);
    QVERIFY(!BuildPortList(none.Pairs()).has_value());
}

void TestPortList::portNameOfEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("port");
    QTest::newRow("entry") << "COM3 - Serial2"
                           << "COM3";
    QTest::newRow("bare name") << "COM3"
                               << "COM3";
    QTest::newRow("first separator") << "/tmp/a - b - c"
                                     << "/tmp/a";
    QTest::newRow("hyphen without blanks") << "tty-x"
                                           << "tty-x";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPortList::portNameOfEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, port);
    QCOMPARE(PortNameOfEntry(entry), port);
}

void TestPortList::fixedSourceCanBeRefilled() {
    FixedPortPairSource source;
    QCOMPARE(source.Pairs()->size(), std::size_t(0));
    source.SetPairs(Pairs{{"\\Device\\Serial0", "COM1"}});
    QCOMPARE(*BuildPortList(source.Pairs()), QStringList{"COM1 - Serial0"});
}

// Whatever this machine has: a list of well-formed entries, never pseudo-terminals, or no list when it
// has no serial port at all.
void TestPortList::systemSourceLists() {
    SystemPortPairSource source;
    const auto list = BuildPortList(source.Pairs());
    QCOMPARE(list.has_value(), !SystemSerialDevices().empty());
    if (!list)
        return;
    for (const auto& entry : *list) {
        QVERIFY2(entry.size() >= 4, qPrintable(entry));
        QVERIFY2(!entry.startsWith(QLatin1String("pts")), qPrintable(entry));
    }
}

QTEST_APPLESS_MAIN(TestPortList)
#include "tst_portlist.moc"
