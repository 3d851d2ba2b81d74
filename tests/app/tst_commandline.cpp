// "--help" and "--version" print and end the program before any window; every other argument runs it.
#include "Timeouts.h"
#include "app/CommandLine.h"
#include "app/DebugMode.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

using namespace sorvan;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void informs_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("starts"); // what the printed text starts with; empty: the program runs
        QTest::newRow("no arguments") << QStringList{} << "";
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: sorvan";
        QTest::newRow("--version") << QStringList{"--version"} << "Sorvan 1.3";
        QTest::newRow("first of them counts") << QStringList{"--version", "--help"} << "Sorvan 1.3";
        QTest::newRow("beside the debug option") << QStringList{"-d", "--help"} << "Usage: sorvan";
        QTest::newRow("not a prefix") << QStringList{"--helpme"} << "";
        QTest::newRow("not within one") << QStringList{"x--version"} << "";
        QTest::newRow("upper case") << QStringList{"--HELP"} << "";
    }
    void informs() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, starts);
        const std::optional<QString> text = InformationRequested(arguments);
        QCOMPARE(text.has_value(), !starts.isEmpty());
        if (text)
            QVERIFY2(text->startsWith(starts) && text->endsWith('\n'), qPrintable(*text));
    }

    // The debug option's rule is untouched by the new options: "--dump" still turns it on.
    void debugRuleStays() {
        QVERIFY(!InformationRequested({"--dump"}));
        QVERIFY(DecideDebugMode({"--dump"}));
    }

    // The program itself, with no display at all: it prints, exits with 0 and opens no window.
    void programPrintsAndExits_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("starts");
        QTest::newRow("--help") << "--help"
                                << "Usage: sorvan [-d]\n";
        QTest::newRow("--version") << "--version"
                                   << "Sorvan 1.3\n";
    }
    void programPrintsAndExits() {
        QFETCH(QString, option);
        QFETCH(QString, starts);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        program.setProcessEnvironment(env);
        program.start(SORVAN_PROGRAM, {option});
        QVERIFY(program.waitForFinished(sorvan::test::Long));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(out.startsWith(starts), qPrintable(out));
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
