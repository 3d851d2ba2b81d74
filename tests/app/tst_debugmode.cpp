/*
 * Feeds argument lists to DecideDebugMode() and checks that "-d" or "/d", in lower case, turns
 * debug mode on wherever it stands in an argument.
 */
#include "app/DebugMode.h"

#include <QTest>

class TestDebugMode : public QObject {
    Q_OBJECT
private slots:
    void decides_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debug");
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("-d") << QStringList{"-d"} << true;
        QTest::newRow("/d") << QStringList{"/d"} << true;
        QTest::newRow("-D upper case") << QStringList{"-D"} << false;
        QTest::newRow("/D upper case") << QStringList{"/D"} << false;
        QTest::newRow("-dump") << QStringList{"-dump"} << true;
        // A path counts too, since "/data/x" begins with "/d".
        QTest::newRow("/data/x") << QStringList{"/data/x"} << true;
        // The match may start inside an argument, here at its second character.
        QTest::newRow("a-d") << QStringList{"a-d"} << true;
        QTest::newRow("among others") << QStringList{"x", "y", "-d"} << true;
        QTest::newRow("other options") << QStringList{"-x", "/y"} << false;
        // The join puts one blank between arguments: "-" and "d" never meet across it.
        QTest::newRow("split across arguments") << QStringList{"-", "d"} << false;
    }
    void decides() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debug);
        QCOMPARE(sorvan::DecideDebugMode(arguments), debug);
    }
};

// The decision needs nothing but the list, so no application object is created.
QTEST_APPLESS_MAIN(TestDebugMode)
#include "tst_debugmode.moc"
