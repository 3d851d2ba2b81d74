// Port list entries from pairs of device name and port name: forming, sorting, skipping.
#include "FixedPortPairSource.h"
#include "link/PortList.h"
#include "link/SystemPortPairSource.h"

#include <QtTest>

using namespace sorvan;

using Pairs = std::vector<PortPair>;
Q_DECLARE_METATYPE(Pairs)
Q_DECLARE_METATYPE(std::vector<sorvan::PortEntry>)

class TestPortList : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void entriesSayWhatTheyStandFor_data();
    void entriesSayWhatTheyStandFor();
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
        << Pairs{{"\\Device\\Headset", "COM5", PortKind::Bluetooth}, {"\\Device\\Serial0", "COM1"}}
        << QStringList{"COM1 - Serial0", "COM5 - Headset"};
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

// The search and the hot-plug watch read an entry's port and kind, not its text: a name with the
// separator in it or a description that reads like another kind changes nothing.
void TestPortList::entriesSayWhatTheyStandFor_data() {
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<std::vector<PortEntry>>("expected");
    using Kind = PortKind;
    QTest::newRow("port as stored, without the sorting blank")
        << Pairs{{"\\Device\\Serial1", "COM2"}, {"\\Device\\Serial0", "COM10"}}
        << std::vector<PortEntry>{{"COM2 - Serial1", "COM2", Kind::Serial},
                                  {"COM10 - Serial0", "COM10", Kind::Serial}};
    QTest::newRow("separator inside the port name")
        << Pairs{{"\\Device\\USB", "/tmp/lab - unit"}}
        << std::vector<PortEntry>{{"/tmp/lab - unit - USB", "/tmp/lab - unit", Kind::Serial}};
    QTest::newRow("kind from the source, not the text")
        << Pairs{{"\\Device\\BthModem0", "COM1"}, {"\\Device\\Phone", "COM2", Kind::Bluetooth}}
        << std::vector<PortEntry>{{"COM1 - BthModem0", "COM1", Kind::Serial},
                                  {"COM2 - Phone", "COM2", Kind::Bluetooth}};
}

void TestPortList::entriesSayWhatTheyStandFor() {
    QFETCH(Pairs, pairs);
    QFETCH(std::vector<PortEntry>, expected);
    const auto entries = BuildPortEntries(pairs);
    QVERIFY(entries.has_value());
    QCOMPARE(entries->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE((*entries)[i].text, expected[i].text);
        QCOMPARE((*entries)[i].port, expected[i].port);
        QCOMPARE((*entries)[i].kind, expected[i].kind);
    }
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
