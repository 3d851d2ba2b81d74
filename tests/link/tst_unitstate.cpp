// The simulated unit's keys and frames, and how it finds key commands in a byte stream.
#include "UnitState.h"
#include "protocol/KeyTable.h"

#include <QtTest>

using namespace sorvan;
using namespace sorvan::sim;

class TestUnitState : public QObject {
    Q_OBJECT
private slots:
    void keysToggleTheirLamp();
    void sourcesAreSelected();
    void linkKeyChangesNothing();
    void commands_data();
    void commands();
};

void TestUnitState::keysToggleTheirLamp() {
    UnitState unit;
    QCOMPARE(QString::fromStdString(unit.Frame()), QStringLiteral("L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;"));
    unit.PressKey(1);
    unit.PressKey(35); // microphone, flag 35
    QCOMPARE(QString::fromStdString(unit.Frame()), QStringLiteral("L0=01;L1=00;L2=00;L3=00;L4=08;L5=00;"));
    unit.PressKey(1);
    QCOMPARE(unit.Image()[0], std::uint8_t(0));
    // Each key gets a fresh unit, because a source key can put out another source's lamp and a
    // second press of a toggling key would turn its lamp off again.
    for (const auto& key : ConsoleKeys) {
        UnitState fresh;
        fresh.PressKey(key.number);
        QVERIFY2(fresh.Image()[std::size_t(key.lampFlag)] == 1, qPrintable(QString::number(key.number)));
    }
}

void TestUnitState::sourcesAreSelected() {
    UnitState unit;
    unit.PressKey(42); // CD player, flag 44
    unit.PressKey(41); // tape player 1, flag 47
    QCOMPARE(unit.Image()[44], std::uint8_t(0));
    QCOMPARE(unit.Image()[47], std::uint8_t(1));
    unit.PressKey(41); // selecting again keeps it selected
    QCOMPARE(unit.Image()[47], std::uint8_t(1));
    unit.PressKey(47); // PC recorder, flag 43; the player stays
    QCOMPARE(unit.Image()[43], std::uint8_t(1));
    QCOMPARE(unit.Image()[47], std::uint8_t(1));
}

void TestUnitState::linkKeyChangesNothing() {
    UnitState unit;
    // A lamp is lit first, so that a key which cleared the image would show in the frame too.
    unit.PressKey(3);
    const auto before = unit.Frame();
    unit.PressKey(LinkKeyNumber);
    unit.PressKey(24); // no such console key
    QCOMPARE(unit.Frame(), before);
}

void TestUnitState::commands_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("one") << QStringList{"ST07D ST07U"} << QList<int>{7};
    QTest::newRow("back to back") << QStringList{"ST01D ST01UST08D ST08U"} << QList<int>{1, 8};
    QTest::newRow("split") << QStringList{"ST4", "1D S", "T41U"} << QList<int>{41};
    // The second S of "xxSST02D" begins the command, so the stray S before it must not swallow it;
    // the S ending the first piece has to be kept until "T03D" arrives.
    QTest::newRow("noise around") << QStringList{"xxSST02D ST02U\r\nS", "T03D ST03U"} << QList<int>{2, 3};
    QTest::newRow("digits differ") << QStringList{"ST01D ST02U"} << QList<int>{};
    QTest::newRow("line end from a terminal") << QStringList{"ST16D ST16U\n"} << QList<int>{16};
}

void TestUnitState::commands() {
    QFETCH(QStringList, pieces);
    QFETCH(QList<int>, keys);
    // One reader takes all the pieces of a row: a command cut as "ST4", "1D S", "T41U" is
    // completed from what earlier calls left behind.
    CommandReader reader;
    QList<int> got;
    for (const auto& piece : pieces)
        for (int key : reader.Append(piece.toStdString()))
            got << key;
    QCOMPARE(got, keys);
}

QTEST_APPLESS_MAIN(TestUnitState)
#include "tst_unitstate.moc"
