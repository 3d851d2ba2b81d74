// Every way out of the whole program, in every state the link can be in when it comes: the console runs
// as a process of its own (the test driver around the program's own run, offscreen) against simulated
// units on pseudo-terminals. Each way out ends the process promptly with code 0, leaves no lock file,
// writes the settings, and sends the link key only for "&Exit" with a port open.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "app/IniFile.h"
#include "link/PortLockFile.h"
#include "protocol/KeyTable.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <map>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// The console process, its output read line by line.
class Console {
public:
    Console(const QString& ini, const QStringList& ports, const QStringList& arguments = {},
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcessEnvironment env = environment;
        env.insert(QStringLiteral("SORVAN_DRIVER_INI"), ini);
        env.insert(QStringLiteral("SORVAN_DRIVER_PORTS"), ports.join('\n'));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(SORVAN_CONSOLE_DRIVER), arguments);
    }
    ~Console() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool Started() { return process_.waitForStarted(Long); }
    // Waits until a line of output equals line.
    bool WaitForLine(const QString& line) {
        return QTest::qWaitFor([&] { return Read().contains(line); }, Long);
    }
    void Command(const QString& command) {
        process_.write((command + '\n').toLocal8Bit());
        process_.waitForBytesWritten(Long);
    }
    void Signal(int signalNumber) { ::kill(pid_t(process_.processId()), signalNumber); }
    bool WaitForEnd(int timeoutMs) { return process_.waitForFinished(timeoutMs); }
    QProcess& Process() { return process_; }
    QStringList Read() {
        buffer_ += process_.readAllStandardOutput();
        lines_ = QString::fromLocal8Bit(buffer_).split('\n');
        return lines_;
    }

private:
    QProcess process_;
    QByteArray buffer_;
    QStringList lines_;
};

const std::map<QString, int> SignalNumbers{{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};

int LinkKeys(UnitOnPty& unit) {
    const auto keys = unit.Keys();
    return int(std::count(keys.begin(), keys.end(), LinkKeyNumber));
}

bool Received(UnitOnPty& unit, int key) {
    return QTest::qWaitFor(
        [&] {
            const auto keys = unit.Keys();
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        },
        Long);
}

QString Status(const QString& text) {
    return QStringLiteral("status: ") + text;
}

} // namespace

class TestConsoleExits : public QObject {
    Q_OBJECT
private slots:
    void wayOut_data();
    void wayOut();
    void displayGoesAway();
};

void TestConsoleExits::wayOut_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("state");
    const QStringList ways{"Exit", "close", "SIGTERM", "SIGINT", "SIGHUP"};
    const QStringList states{"idle",        "start-up search", "Connect replacing a search",
                             "reply watch", "port test",       "error dialog open"};
    for (const QString& state : states)
        for (const QString& way : ways) {
            // A modal dialog keeps the user away from the menu and the main window; signals still come.
            if (state == "error dialog open" && (way == "Exit" || way == "close"))
                continue;
            QTest::addRow("%s, %s", qPrintable(way), qPrintable(state)) << way << state;
        }
}

void TestConsoleExits::wayOut() {
    QFETCH(QString, way);
    QFETCH(QString, state);
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    UnitOnPty silentA({.silent = true}, "silent-a", dir.path());
    UnitOnPty silentB({.silent = true}, "silent-b", dir.path());
    UnitOnPty selected({.silent = true}, "selected", dir.path());
    const QString missing = dir.filePath("gone");
    const std::vector<UnitOnPty*> units{&unit, &silentA, &silentB, &selected};

    // Where the run starts, what it waits for before the way out, and the port open at that moment.
    QString remembered = unit.Port();
    QStringList listed;
    UnitOnPty* open = &unit;
    if (state == "start-up search" || state == "Connect replacing a search") {
        remembered = silentA.Port();
        listed = QStringList{silentB.Port()};
        open = &silentA;
    } else if (state == "port test") {
        open = &selected;
    } else if (state == "error dialog open") {
        remembered = missing;
        open = nullptr;
    }
    // The file keeps the last port that answered in this run, else what it held.
    const QString saved =
        state == "idle" || state == "reply watch" || state == "port test" ? unit.Port() : remembered;

    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", remembered));
    Console console(ini, listed);
    QVERIFY(console.Started());

    if (state == "idle" || state == "reply watch" || state == "port test") {
        QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected and tested")));
        // The lock the port layer keeps while the port is open is where this test looks for it.
        QVERIFY2(!PortLockFile(unit.Port()).isEmpty(), "no lock file found for an open port");
    }
    if (state == "start-up search" || state == "Connect replacing a search")
        QVERIFY(Received(silentA, LinkKeyNumber)); // the first probe: the test waits for an answer
    if (state == "Connect replacing a search") {
        console.Command("connect");
        QVERIFY(console.WaitForLine("done connect"));
        // The search stops at its wait and the new connect begins at once: it closes the port with the
        // link key and probes it again. The way out comes while it waits for the answer.
        QVERIFY(QTest::qWaitFor([&] { return LinkKeys(silentA) >= 3; }, Long));
    }
    if (state == "reply watch") {
        unit.SetMisbehaviour({.silent = true});
        console.Command("click Key_S5");
        QVERIFY(Received(unit, 5)); // the watch now waits a second for its reply
    }
    if (state == "port test") {
        console.Command("test " + selected.Port());
        QVERIFY(Received(selected, LinkKeyNumber));
    }
    if (state == "error dialog open") {
        QVERIFY(console.WaitForLine(Status(missing + " -> failed")));
        console.Command("click Key_S5");
        QVERIFY(console.WaitForLine(Status(missing + " -> error"))); // the dialog is up
    }

    std::map<UnitOnPty*, int> keysBefore;
    for (UnitOnPty* u : units)
        keysBefore[u] = LinkKeys(*u);
    QElapsedTimer clock;
    clock.start();
    if (way == "Exit")
        console.Command("exit");
    else if (way == "close")
        console.Command("close");
    else
        console.Signal(SignalNumbers.at(way));

    QVERIFY2(console.WaitForEnd(Long), "the console did not end");
    qInfo("ended %lld ms after the way out", clock.elapsed());
    QCOMPARE(console.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(console.Process().exitCode(), 0);

    for (UnitOnPty* u : units) {
        QVERIFY2(PortLockFile(u->Port()).isEmpty(), qPrintable("lock file left for " + u->Port()));
        QVERIFY(u->WaitDrained(Long));
        const int expected = way == "Exit" && u == open ? 1 : 0;
        QCOMPARE(LinkKeys(*u) - keysBefore[u], expected);
    }
    QCOMPARE(IniFile(ini).ReadString("Settings", "Port", "<missing>").value_or("<unreadable>"), saved);
}

// The session ends under the program: its X server goes away, and the windowing layer ends the process
// from deep inside. The port's lock file must go all the same, or the next user of the PC is locked out.
void TestConsoleExits::displayGoesAway() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    QVERIFY2(!xvfb.isEmpty(), "Xvfb is missing (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", unit.Port()));

    // A display number of our own, free of other runs.
    const int display = 100 + int(QCoreApplication::applicationPid() % 800);
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral(":%1").arg(display), "-nolisten", "tcp", "-screen", "0", "800x600x24"});
    QVERIFY(server.waitForStarted(Long));
    QVERIFY(QTest::qWaitFor(
        [&] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); }, Long));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    Console console(ini, {}, {}, env);
    QVERIFY(console.Started());
    QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected and tested")));
    QVERIFY(!PortLockFile(unit.Port()).isEmpty());

    server.kill();
    server.waitForFinished(Long);
    QVERIFY2(console.WaitForEnd(Long), "the console outlived its display");
    QVERIFY2(PortLockFile(unit.Port()).isEmpty(), "the port's lock file outlived the console");
}

QTEST_GUILESS_MAIN(TestConsoleExits)
#include "tst_console_exits.moc"
