// The command line: what informs and ends, what runs, and what is refused with exit code 2 before any
// window.
#include "Timeouts.h"
#include "app/CommandLine.h"
#include "app/DebugMode.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

using namespace sorvan;

// The data tables hold their cells by meta type, so the enum is declared as one for addColumn<A>()
// and QFETCH to carry it from a _data() function to its test.
Q_DECLARE_METATYPE(sorvan::CommandLineChoice::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // One row per command line for choice(), which parses it afresh each time. An empty text means
    // that nothing at all may be shown, not that anything goes.
    void choice_data() {
        using A = CommandLineChoice::Action;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<A>("action");
        QTest::addColumn<QString>("text"); // what stdout (Print) or stderr (Fail) starts with
        // This and the port are compared only in rows that do not fail; in a Fail row both cells
        // are mere fillers.
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("port"); // empty: none given
        QTest::newRow("no arguments") << QStringList{} << A::Run << "" << false << "";
        QTest::newRow("--help") << QStringList{"--help"} << A::Print << "Usage: sorvan" << false << "";
        QTest::newRow("-h") << QStringList{"-h"} << A::Print << "Usage: sorvan" << false << "";
        QTest::newRow("--version") << QStringList{"--version"} << A::Print << "Sorvan 1.3\n" << false << "";
        QTest::newRow("-v") << QStringList{"-v"} << A::Print << "Sorvan 1.3\n" << false << "";
        // Both options print and end, so the text tells which one won: the help would start with
        // "Usage: sorvan" instead.
        QTest::newRow("first of them counts")
            << QStringList{"--version", "--help"} << A::Print << "Sorvan 1.3" << false << "";
        // The debug option is still recognised when the run ends with the help, so the flag is
        // true beside Print.
        QTest::newRow("beside the debug option")
            << QStringList{"-d", "--help"} << A::Print << "Usage: sorvan" << true << "";
        // The debug option's old rule: any argument holding "-d" or "/d".
        QTest::newRow("-d") << QStringList{"-d"} << A::Run << "" << true << "";
        QTest::newRow("/d") << QStringList{"/d"} << A::Run << "" << true << "";
        // "--dump" holds "-d" from its second character on, so it counts as the debug option and
        // not as an unknown one.
        QTest::newRow("--dump") << QStringList{"--dump"} << A::Run << "" << true << "";
        QTest::newRow("-debug") << QStringList{"-debug"} << A::Run << "" << true << "";
        // This spelling and the "--port=" one below must give the same port.
        QTest::newRow("--port") << QStringList{"--port", "ttyUSB1"} << A::Run << "" << false << "ttyUSB1";
        QTest::newRow("--port=") << QStringList{"--port=ttyUSB1"} << A::Run << "" << false << "ttyUSB1";
        // A path as the port is no debug option, though it holds "/d".
        QTest::newRow("--port path") << QStringList{"--port", "/dev/serial/by-id/usb-FTDI-if00"} << A::Run
                                     << "" << false << "/dev/serial/by-id/usb-FTDI-if00";
        // Debug mode comes from the separate "-d" here; the path that follows adds nothing to it.
        QTest::newRow("--port and -d")
            << QStringList{"-d", "--port", "/dev/ttyS1"} << A::Run << "" << true << "/dev/ttyS1";
        // QApplication's own options are Qt's: neither refused nor the debug option.
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "xcb", "-display", ":1", "-reverse"} << A::Run << "" << false << "";
        QTest::newRow("--port without a value")
            << QStringList{"--port"} << A::Fail << "sorvan: Missing value after '--port'." << false << "";
        // An empty string is a value that was given, so it gets another message than the missing
        // value above.
        QTest::newRow("--port empty")
            << QStringList{"--port", ""} << A::Fail << "sorvan: --port needs a port name." << false << "";
        // A second port is refused; neither the first nor the last one wins silently.
        QTest::newRow("--port twice") << QStringList{"--port", "a", "--port", "b"} << A::Fail
                                      << "sorvan: --port is given more than once." << false << "";
    }
    // Runs the parser in this process and checks its result field by field: action, exit code,
    // text, and then debug mode and port unless the command line was refused.
    void choice() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineChoice::Action, action);
        QFETCH(QString, text);
        QFETCH(bool, debug);
        QFETCH(QString, port);
        const CommandLineChoice choice = ParseCommandLine(arguments);
        QCOMPARE(choice.action, action);
        QCOMPARE(choice.exitCode, action == CommandLineChoice::Action::Fail ? 2 : 0);
        // Only a refusal is looked up in the error; for Run and Print the output counts, and for
        // Run it must be empty.
        const QString shown = action == CommandLineChoice::Action::Fail ? choice.error : choice.output;
        // The empty case needs its own branch, because startsWith("") is true for every string.
        // With "Sorvan 1.3" as text, the output has to begin so and close with a line break.
        QVERIFY2(text.isEmpty() ? shown.isEmpty() : shown.startsWith(text) && shown.endsWith('\n'),
                 qPrintable(shown));
        // The text column pins only the start of the error, so the closing hint is checked here
        // for each refusal.
        if (action == CommandLineChoice::Action::Fail)
            QVERIFY(shown.endsWith("Try 'sorvan --help' for more information.\n"));
        if (action != CommandLineChoice::Action::Fail) {
            QCOMPARE(choice.debugMode, debug);
            // No port and an empty one look alike after value_or(). An empty "--port" never gets
            // this far, as its row is a Fail.
            QCOMPARE(choice.port.value_or(QString()), port);
        }
    }

    // What is not ours is named, whole and in one line, and the run goes on as without it; "-D" alone
    // leaves the debug option off.
    void othersIgnored_data() {
        using A = CommandLineChoice::Action;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<A>("action");
        // The ignored arguments in the order given, joined by single blanks; recognised options
        // are left out of it.
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("debug");
        QTest::newRow("-D") << QStringList{"-D"} << A::Run << "-D" << false;
        QTest::newRow("/D") << QStringList{"/D"} << A::Run << "/D" << false;
        QTest::newRow("a word") << QStringList{"foo"} << A::Run << "foo" << false;
        // The argument is taken as one word: it is neither "-h" with letters after it nor a
        // misspelt "--help" that still prints.
        QTest::newRow("-help, whole") << QStringList{"-help"} << A::Run << "-help" << false;
        // "ttyUSB0" has no "--port" before it, so it is named like the unknown options, while "-d"
        // takes effect and is not named.
        QTest::newRow("several, beside the debug option")
            << QStringList{"--bogus", "-d", "-x", "ttyUSB0"} << A::Run << "--bogus -x ttyUSB0" << true;
        QTest::newRow("upper case") << QStringList{"--HELP"} << A::Run << "--HELP" << false;
        // The warning is filled in even when the run ends by printing.
        QTest::newRow("beside --help") << QStringList{"--help", "--bogus"} << A::Print << "--bogus" << false;
    }
    void othersIgnored() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineChoice::Action, action);
        QFETCH(QString, named);
        QFETCH(bool, debug);
        const CommandLineChoice choice = ParseCommandLine(arguments);
        QCOMPARE(choice.action, action);
        QCOMPARE(choice.exitCode, 0);
        QCOMPARE(choice.debugMode, debug);
        // The text must end in the named arguments and one line break, and hold no other, which
        // proves that the warning is a single line.
        QVERIFY2(choice.warning.startsWith("sorvan: ") && choice.warning.endsWith(named + '\n') &&
                     choice.warning.count('\n') == 1,
                 qPrintable(choice.warning));
    }

    // The program itself, with no display at all: it prints or refuses, and opens no window.
    void program_data() {
        // Split at blanks into the argument list, so "-D --help" gives two arguments and no
        // argument can hold a blank itself.
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << "--help" << 0 << "Usage: sorvan [-d] [--port PORT]\n"
                                << "";
        QTest::newRow("-v") << "-v" << 0 << "Sorvan 1.3\n"
                            << "";
        // The help goes to stdout and the warning to stderr, and an ignored argument leaves the
        // exit code at 0.
        QTest::newRow("-D beside --help") << "-D --help" << 0 << "Usage: sorvan"
                                          << "sorvan: Not an option of this program, ignored: -D\n";
        QTest::newRow("--port twice") << "--port=a --port=b" << 2 << ""
                                      << "sorvan: --port is given more than once.\n";
    }
    void program() {
        QFETCH(QString, option);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the child's copy of the environment loses these. Without them it is pointed to no
        // display and no platform plugin, so a run that went on to open a window would not end
        // with the expected code and output.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        program.setProcessEnvironment(env);
        program.start(SORVAN_PROGRAM, option.split(QLatin1Char(' ')));
        QVERIFY(program.waitForFinished(sorvan::test::Long));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    }
};

// No application object is made: the parser takes a plain list, and waitForFinished() works
// without a running event loop.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
