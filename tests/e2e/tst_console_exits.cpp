// Every way out of the whole program, in every state the link can be in when it comes, a box open or
// not: the console runs as a process of its own (the test driver around the program's own run,
// offscreen) against simulated units on pseudo-terminals. Each way out ends the process promptly, with
// code 0 unless a failure was met, leaves no lock file, writes the settings it should, shows no box
// during the shutdown (one would hold the process up), and sends the link key only for "&Exit" with a
// port open.
#include "AsOrdinaryUser.h"
#include "ConsoleProcess.h"
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "files/IniFile.h"
#include "link/PortLockFile.h"
#include "protocol/KeyTable.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <map>
#include <unistd.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {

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
    void unwritableSettings_data();
    void unwritableSettings();
    void secondSignalLeavesNoLock();
    void installedLayout_data();
    void installedLayout();
    void displayGoesAway();
};

void TestConsoleExits::wayOut_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("state");
    const QStringList ways{"Exit", "close", "SIGTERM", "SIGINT", "SIGHUP"};
    const QStringList states{"idle",      "start-up search",   "Connect replacing a search", "reply watch",
                             "port test", "error dialog open", "read-error box open"};
    for (const QString& state : states)
        for (const QString& way : ways) {
            // A modal box keeps the user away from the menu; closing the window and signals still come.
            if (state.endsWith("open") && way == "Exit")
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
    } else if (state == "read-error box open") {
        open = nullptr;
    }
    // The file keeps the last port that answered in this run, else what it held.
    const QString saved =
        state == "idle" || state == "reply watch" || state == "port test" ? unit.Port() : remembered;

    const QString ini = dir.filePath("sorvan.ini");
    if (state == "read-error box open")
        QVERIFY(QDir(dir.path()).mkdir("sorvan.ini")); // a folder where the file should be
    else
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
        QVERIFY(console.WaitForLine(Status(missing + " -> error")));
        QVERIFY(console.WaitForLine("modal: Error COM"));
    }
    if (state == "read-error box open")
        QVERIFY(console.WaitForLine("modal: Read Error"));

    // Every key written so far is counted before the way out: on a busy machine a port test's second probe
    // may still be on its way to the unit when the status says "connected and tested".
    std::map<UnitOnPty*, int> keysBefore;
    for (UnitOnPty* u : units) {
        QVERIFY(u->WaitDrained(Long));
        keysBefore[u] = LinkKeys(*u);
    }
    const bool searching = state == "start-up search" || state == "Connect replacing a search";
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
    QCOMPARE(console.Process().exitCode(), state == "read-error box open" ? 1 : 0);

    for (UnitOnPty* u : units) {
        QVERIFY2(PortLockFile(u->Port()).isEmpty(), qPrintable("lock file left for " + u->Port()));
        QVERIFY(u->WaitDrained(Long));
        const int expected = way == "Exit" && u == open ? 1 : 0;
        const int sent = LinkKeys(*u) - keysBefore[u];
        if (searching && u == open) {
            // A search probes with the link key too: on a busy machine its next probe of this silent port
            // (due half a second after the first) may come before the way out stops it. One, no more.
            QVERIFY2(sent == expected || sent == expected + 1, qPrintable(QString::number(sent)));
        } else {
            QCOMPARE(sent, expected);
        }
    }
    if (state != "read-error box open")
        QCOMPARE(IniFile(ini).ReadString("Settings", "Port", "<missing>").value_or("<unreadable>"), saved);
}

// The settings cannot be written where they live: the failure shows once as a line while the run goes
// on (when the port to remember changes), and every way out still ends the run, with no box, the lock
// gone and a code that says a failure was met. A writable file in a read-only folder is saved in place.
void TestConsoleExits::unwritableSettings_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("way");
    for (const QString where : {"read-only file", "read-only folder, writable file", "read-only home"})
        for (const QString way : {"Exit", "close", "SIGTERM", "SIGINT", "SIGHUP"})
            QTest::addRow("%s, %s", qPrintable(where), qPrintable(way)) << where << way;
}

void TestConsoleExits::unwritableSettings() {
    // The case runs again as nobody, for root writes any file. The build tree may lie in a folder only
    // root may enter (a clone in a private temporary folder): nobody runs a copy of the driver.
    QTemporaryDir driverDir;
    if (geteuid() == 0) {
        const QString copy = driverDir.filePath("sorvan-console-driver");
        QVERIFY(QFile::copy(SORVAN_CONSOLE_DRIVER, copy));
        QFile::setPermissions(driverDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                    QFile::ExeGroup);
        qputenv("SORVAN_TEST_DRIVER", copy.toUtf8());
    }
    const auto forget = qScopeGuard([] {
        if (geteuid() == 0)
            qunsetenv("SORVAN_TEST_DRIVER");
    });
    SORVAN_RUN_AS_ORDINARY_USER();
    const QString driver = qEnvironmentVariable("SORVAN_TEST_DRIVER", QStringLiteral(SORVAN_CONSOLE_DRIVER));
    QFETCH(QString, where);
    QFETCH(QString, way);
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    const QString missing = dir.filePath("gone");
    const QString folder = dir.filePath("settings");
    QVERIFY(QDir().mkdir(folder));
    QString ini = folder + "/sorvan.ini";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QByteArray before = "; the lab\r\n[Settings]\r\nPort=" + missing.toUtf8() + "\r\n";
    if (where == "read-only home") {
        ini = folder + "/.config/sorvan/sorvan.ini"; // its folders are made on the first write
        env.insert("SORVAN_DRIVER_MAKE_FOLDER", "1");
    } else {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    if (where == "read-only file")
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner));
    else
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool saves = where == "read-only folder, writable file";

    // The remembered port is gone; the search finds the unit elsewhere, a port worth saving.
    Console console(ini, {unit.Port()}, {}, env, driver);
    QVERIFY(console.Started());
    QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected")));
    if (!saves) {
        const QString line = console.WaitForLineStarting(Status("Ini File Write Error: "));
        QVERIFY2(!line.isEmpty(), "the failed save was not reported");
        QVERIFY2(line.contains(unit.Port()) && line.contains(ini), qPrintable(line));
        const QString reason = where == "read-only file" ? "read-only" : "Permission denied";
        QVERIFY2(line.contains(reason), qPrintable(line));
    } else {
        QVERIFY(QTest::qWaitFor(
            [&] { return IniFile(ini).ReadString("Settings", "Port", {}) == unit.Port(); }, Long));
    }

    if (way == "Exit")
        console.Command("exit");
    else if (way == "close")
        console.Command("close");
    else
        console.Signal(SignalNumbers.at(way));
    QVERIFY2(console.WaitForEnd(Long), "the console did not end");
    QCOMPARE(console.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(console.Process().exitCode(), saves ? 0 : 1);
    QVERIFY2(PortLockFile(unit.Port()).isEmpty(), "lock file left");
    QVERIFY(!console.Read().contains("modal: Write Error"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (where == "read-only home") {
        QVERIFY(!QFile::exists(ini));
    } else {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 saves ? "; the lab\r\n[Settings]\r\nPort=" + unit.Port().toUtf8() + "\r\n" : before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"sorvan.ini"});
    }
}

// A second SIGTERM a millisecond after the first, while the first is being handled, ends the program at
// once; the port's lock file goes with it all the same. The last rounds send SIGINT right behind the
// SIGTERM (two of one kind sent at once merge into one), so the second signal surely meets the first.
void TestConsoleExits::secondSignalLeavesNoLock() {
    constexpr int Rounds = 12;
    int endedBySecond = 0;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir dir;
        UnitOnPty unit({}, "unit", dir.path());
        const QString ini = dir.filePath("sorvan.ini");
        QVERIFY(IniFile(ini).WriteString("Settings", "Port", unit.Port()));
        Console console(ini, {});
        QVERIFY(console.Started());
        QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected and tested")));
        QVERIFY(!PortLockFile(unit.Port()).isEmpty());
        console.Signal(SIGTERM);
        if (round < 8)
            ::usleep(1000);
        console.Signal(round < 8 ? SIGTERM : SIGINT);
        QVERIFY2(console.WaitForEnd(Long), "the console did not end");
        endedBySecond += console.Process().exitStatus() == QProcess::CrashExit ? 1 : 0;
        QVERIFY2(PortLockFile(unit.Port()).isEmpty(),
                 qPrintable(QStringLiteral("lock file left in round %1").arg(round)));
    }
    qInfo("%d of %d runs were ended by the second signal", endedBySecond, Rounds);
}

// The package's files under a temporary prefix, owned by root (the driver stands in for the program;
// the prefix holds the program's desktop entry as the package does). Run by root and by an ordinary
// user: no file beside the program is made, the administrator's default is read, and the port found is
// written to the user's own file.
void TestConsoleExits::installedLayout_data() {
    QTest::addColumn<bool>("asRoot");
    QTest::newRow("root") << true;
    QTest::newRow("ordinary user") << false;
}

void TestConsoleExits::installedLayout() {
    QFETCH(bool, asRoot);
    const bool root = ::geteuid() == 0;
    const QByteArray prefixVariable = "SORVAN_TEST_INSTALLED_PREFIX";
    QTemporaryDir prefixDir; // used only when this process makes the prefix
    QString prefix = qEnvironmentVariable(prefixVariable.constData());
    if (prefix.isEmpty()) {
        if (!root)
            QSKIP("the prefix must be made by root");
        prefix = prefixDir.filePath("usr");
        QVERIFY(QDir().mkpath(prefix + "/bin"));
        QVERIFY(QDir().mkpath(prefix + "/share/applications"));
        QVERIFY(QFile::copy(SORVAN_CONSOLE_DRIVER, prefix + "/bin/sorvan-console-driver"));
        QVERIFY(QFile::copy(SORVAN_DESKTOP_ENTRY,
                            prefix + "/share/applications/" + QFileInfo(SORVAN_DESKTOP_ENTRY).fileName()));
        QFile::setPermissions(prefixDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                    QFile::ExeGroup);
        if (!asRoot) {
            qputenv(prefixVariable.constData(), prefix.toUtf8());
            const auto verdict = RunAsOrdinaryUser();
            qunsetenv(prefixVariable.constData());
            if (verdict == AsOrdinaryUser::Skip)
                QSKIP("needs setpriv to run as an ordinary user");
            QVERIFY2(verdict == AsOrdinaryUser::Passed, "the case failed when run as nobody");
            return;
        }
    }
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    const QString adminFolder = dir.filePath("xdg");
    const QString admin = adminFolder + "/sorvan/sorvan.ini";
    const QString user = dir.filePath("home/.config") + "/sorvan/sorvan.ini";
    QVERIFY(QDir().mkpath(adminFolder + "/sorvan"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("home/.config"));
    env.insert("XDG_CONFIG_DIRS", adminFolder);
    const auto run = [&](const QString& adminPort, const QStringList& listed) {
        const QByteArray adminText = "[Settings]\r\nPort=" + adminPort.toUtf8() + "\r\n";
        {
            QFile file(admin);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(adminText) == adminText.size());
        }
        Console console(QString(), listed, {}, env, prefix + "/bin/sorvan-console-driver");
        QVERIFY(console.Started());
        QVERIFY(console.WaitForLine(
            Status(unit.Port() + (listed.isEmpty() ? " -> connected and tested" : " -> connected"))));
        console.Signal(SIGTERM);
        QVERIFY(console.WaitForEnd(Long));
        QCOMPARE(console.Process().exitCode(), 0);
        QFile file(admin);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), adminText); // the administrator's file is only read
        QCOMPARE(QDir(prefix + "/bin").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"sorvan-console-driver"});
    };
    // The administrator's default names the unit: it is read (nothing else names that port), and as
    // the port did not change, nothing is written anywhere.
    run(unit.Port(), {});
    QVERIFY(!QFile::exists(user));
    // The default names a port that is gone; the unit is found elsewhere and kept in the user's file.
    run(dir.filePath("gone"), {unit.Port()});
    QCOMPARE(IniFile(user).ReadString("Settings", "Port", {}), unit.Port());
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
