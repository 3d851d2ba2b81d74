/*
 * Checks the table of console keys and the lookups built on it: the command text of a key, the
 * lamp flag it drives, and the mapping from student numbers to keys, flags and pair partners. The
 * two data-driven tests take their rows from the matching _data slots, while the others walk the
 * table itself or fixed lists of key numbers. A number without a row must give an empty text and a
 * null pointer. The student test also compares its expected flag with the table's row, so the
 * arithmetic and the table cannot drift apart unnoticed on the tested rows.
 */
#include "protocol/KeyTable.h"

#include <QtTest>
#include <set>

using namespace sorvan;

class TestKeyTable : public QObject {
    Q_OBJECT
private slots:
    void commandText_data();
    void commandText();
    void everyRowIsWellFormed();
    void sentKeysAndGaps();
    void studentNumbering_data();
    void studentNumbering();
};

void TestKeyTable::commandText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("first key keeps its leading zero") << 1 << QByteArray("ST01D ST01U");
    QTest::newRow("last key") << 48 << QByteArray("ST48D ST48U");
    QTest::newRow("link key") << 8 << QByteArray("ST08D ST08U");
    QTest::newRow("tape player 2") << 44 << QByteArray("ST44D ST44U");
    QTest::newRow("never sent: 24") << 24 << QByteArray();
    QTest::newRow("never sent: 40") << 40 << QByteArray();
    QTest::newRow("below range") << 0 << QByteArray();
    QTest::newRow("above range") << 49 << QByteArray();
    QTest::newRow("negative") << -7 << QByteArray();
}

void TestKeyTable::commandText() {
    QFETCH(int, key);
    QFETCH(QByteArray, expected);
    const std::string_view text = KeyCommandText(key);
    QCOMPARE(QByteArray(text.data(), qsizetype(text.size())), expected);
}

// Guards the hand-typed table against typos: each text is the key number in both halves, 11 bytes.
void TestKeyTable::everyRowIsWellFormed() {
    std::set<int> numbers;
    std::set<int> flags;
    for (const ConsoleKey& key : ConsoleKeys) {
        // Both "%1" marks are replaced and the number is padded to two digits, so key 7 gives
        // "ST07D ST07U".
        const QByteArray expected = QByteArray("ST%1D ST%1U").replace("%1", QByteArray::number(key.number).rightJustified(2, '0'));
        QCOMPARE(QByteArray(key.command.data(), qsizetype(key.command.size())), expected);
        QCOMPARE(key.command.size(), KeyCommandLength);
        QVERIFY(key.lampFlag >= 0 && key.lampFlag < 48);
        // insert reports false for a value already present, so two rows sharing a key number or a
        // lamp flag fail here.
        QVERIFY(numbers.insert(key.number).second);
        QVERIFY(flags.insert(key.lampFlag).second);
        // Compares addresses: the lookup must return the table's own row. This needs the loop
        // variable to stay a reference; a copy would have another address.
        QCOMPARE(FindConsoleKey(key.number), &key);
    }
}

void TestKeyTable::sentKeysAndGaps() {
    QCOMPARE(FindConsoleKey(LinkKeyNumber), nullptr);
    for (int never : {8, 24, 31, 32, 34, 37, 40})
        QCOMPARE(FindConsoleKey(never), nullptr);
    // The keys that break the "flag one below the key" rule.
    QCOMPARE(FindConsoleKey(35)->lampFlag, 35);
    QCOMPARE(FindConsoleKey(36)->lampFlag, 34);
    // The eight keys fill flags 40 to 47 exactly once, in their own order; key 44 is index 3 and
    // so has flag 46.
    const int mediaFlags[] = {47, 44, 41, 46, 42, 40, 43, 45}; // keys 41 to 48
    for (int key = 41; key <= 48; ++key)
        QCOMPARE(FindConsoleKey(key)->lampFlag, mediaFlags[key - 41]);
    for (int key : {7, 15, 16, 23, 33, 38, 39})
        QCOMPARE(FindConsoleKey(key)->lampFlag, key - 1);
}

// After every six students the key numbers skip two, so student 13 has key 13 + 4 = 17 and flag
// 16. Partners are an odd number and the even one after it: 13 with 14, 24 with 23.
void TestKeyTable::studentNumbering_data() {
    QTest::addColumn<int>("student");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("partner");
    QTest::newRow("1") << 1 << 1 << 0 << 2;
    QTest::newRow("6") << 6 << 6 << 5 << 5;
    QTest::newRow("7") << 7 << 9 << 8 << 8;
    QTest::newRow("12") << 12 << 14 << 13 << 11;
    QTest::newRow("13") << 13 << 17 << 16 << 14;
    QTest::newRow("19") << 19 << 25 << 24 << 20;
    QTest::newRow("24") << 24 << 30 << 29 << 23;
}

void TestKeyTable::studentNumbering() {
    QFETCH(int, student);
    QFETCH(int, key);
    QFETCH(int, flag);
    QFETCH(int, partner);
    QCOMPARE(StudentKey(student), key);
    QCOMPARE(StudentFlag(student), flag);
    QCOMPARE(PairPartner(student), partner);
    const ConsoleKey* k = FindConsoleKey(key);
    // Stops the test on a missing row before the pointer is used.
    QVERIFY(k);
    QCOMPARE(k->lampFlag, flag);
}

QTEST_APPLESS_MAIN(TestKeyTable)
#include "tst_keytable.moc"
