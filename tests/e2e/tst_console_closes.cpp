// Closing the console's window under a real X server (Xvfb), as a window manager and other X clients do
// it: the close request (WM_DELETE_WINDOW) while the "Error COM" box is open, the window destroyed from
// outside, and two hundred runs each closed as soon as its window is there. Each run ends, leaves no lock
// file and shows no box on the way out.
#include "ConsoleProcess.h"
#include "UnitOnPty.h"
#include "files/IniFile.h"
#include "link/PortLockFile.h"
#include "protocol/KeyTable.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {

QString Status(const QString& text) {
    return QStringLiteral("status: ") + text;
}

// An X server of the test's own, and a connection to it that acts as another client would.
class XServer {
public:
    XServer() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // The server picks a free display and names it on its output: a number of our own choosing could
        // meet the socket of a server that was killed earlier and left it behind.
        server_.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (!server_.waitForStarted(Long) ||
            !QTest::qWaitFor([&] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; },
                             Long) ||
            !server_.canReadLine())
            return;
        bool ok = false;
        display_ = server_.readLine().trimmed().toInt(&ok);
        if (!ok)
            return;
        connection_ = xcb_connect(qPrintable(Display()), nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
    }
    ~XServer() {
        if (connection_)
            xcb_disconnect(connection_);
        // Terminated, not killed: the server removes its socket and lock, so the next one may start.
        server_.terminate();
        if (!server_.waitForFinished(Long)) {
            server_.kill();
            server_.waitForFinished(Long);
        }
    }

    bool Ready() const { return deleteWindow_ != 0; }
    QString Display() const { return QStringLiteral(":%1").arg(display_); }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), Display());
        return env;
    }

    // What a window manager sends when the user clicks the window's close button.
    void RequestClose(std::uint32_t window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols_;
        event.data.data32[0] = deleteWindow_;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }
    // What `xdotool windowclose` does.
    void Destroy(std::uint32_t window) {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
    }

private:
    std::uint32_t Atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const std::uint32_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }

    QProcess server_;
    int display_ = 0;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t protocols_ = 0;
    std::uint32_t deleteWindow_ = 0;
};

std::uint32_t WindowOf(Console& console) {
    const QString line = console.WaitForLineStarting(QStringLiteral("window: "));
    return line.section(QLatin1Char(' '), 1).toUInt();
}

} // namespace

class TestConsoleCloses : public QObject {
    Q_OBJECT
private slots:
    void closeWhileErrorComIsOpen();
    void errorComGoesWhenTheLinkIsBack();
    void windowDestroyedFromOutside();
    void everyCloseEndsItsRun();
    void closeEndsTheRunInEveryState_data();
    void closeEndsTheRunInEveryState();
};

void TestConsoleCloses::closeWhileErrorComIsOpen() {
    XServer x;
    QVERIFY2(x.Ready(), "no Xvfb (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone");
    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", missing));
    Console console(ini, {}, {}, x.Environment());
    QVERIFY(console.Started());
    const std::uint32_t window = WindowOf(console);
    QVERIFY(window != 0);
    QVERIFY(console.WaitForLine(Status(missing + " -> failed")));
    console.Command("click Key_S5");
    QVERIFY(console.WaitForLine("modal: Error COM"));
    x.RequestClose(window);
    QVERIFY2(console.WaitForEnd(Long), "the close request was lost while Error COM was open");
    QCOMPARE(console.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(console.Process().exitCode(), 0);
}

// The adapter is pulled, a click meets the closed port and "Error COM" comes up; the adapter is put back and
// the link finds the unit by itself: the box, which would now say what is no longer so, goes, and the next
// click reaches the unit.
void TestConsoleCloses::errorComGoesWhenTheLinkIsBack() {
    XServer x;
    QVERIFY2(x.Ready(), "no Xvfb (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", unit.Port()));
    Console console(ini, {}, {}, x.Environment());
    QVERIFY(console.Started());
    QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected and tested")));
    unit.Vanish();
    QVERIFY(console.WaitForLine(Status(unit.Port() + " -> error")));
    console.Command("click Key_S5");
    QVERIFY(console.WaitForLine("modal: Error COM"));
    unit.Reopen();
    QVERIFY(console.WaitForLine("modal: "));
    QVERIFY(console.Read().contains(Status(unit.Port() + " -> connected and tested")));
    console.Command("click Key_S7");
    QVERIFY(QTest::qWaitFor([&] { return !unit.Keys().empty() && unit.Keys().back() == StudentKey(7); }, Long));
    console.Command("exit");
    QVERIFY(console.WaitForEnd(Long));
}

void TestConsoleCloses::windowDestroyedFromOutside() {
    XServer x;
    QVERIFY2(x.Ready(), "no Xvfb (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", unit.Port()));
    Console console(ini, {}, {}, x.Environment());
    QVERIFY(console.Started());
    const std::uint32_t window = WindowOf(console);
    QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected and tested")));
    QVERIFY(!PortLockFile(unit.Port()).isEmpty());
    x.Destroy(window);
    QVERIFY2(console.WaitForEnd(Long), "the console lived on without its window");
    QCOMPARE(console.Process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(PortLockFile(unit.Port()).isEmpty(), "the port's lock file outlived the window");
}

// A close as soon as the window is there, two hundred times: not one may be lost.
void TestConsoleCloses::everyCloseEndsItsRun() {
    XServer x;
    QVERIFY2(x.Ready(), "no Xvfb (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    UnitOnPty unit({}, "unit", dir.path());
    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", unit.Port()));
    const int runs = qEnvironmentVariableIntValue("SORVAN_CLOSE_RUNS") > 0
                         ? qEnvironmentVariableIntValue("SORVAN_CLOSE_RUNS")
                         : 200;
    int lost = 0;
    for (int run = 0; run < runs; ++run) {
        Console console(ini, {}, {}, x.Environment());
        QVERIFY(console.Started());
        const std::uint32_t window = WindowOf(console);
        QVERIFY(window != 0);
        x.RequestClose(window);
        if (!console.WaitForEnd(Long)) {
            ++lost;
            qWarning("run %d: the close was lost", run);
            continue;
        }
        QCOMPARE(console.Process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(PortLockFile(unit.Port()).isEmpty(),
                 qPrintable(QStringLiteral("lock left in run %1").arg(run)));
    }
    QCOMPARE(lost, 0);
}

// The states a teacher may close the console in, each with both ways a window is closed from outside, several
// runs each: every run ends.
void TestConsoleCloses::closeEndsTheRunInEveryState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("destroy"); // the window destroyed, else the window manager's close request
    for (const char* state : {"connected", "link down", "Error COM open", "searching", "About open",
                              "port dialog open"}) {
        QTest::addRow("%s, close request", state) << QString::fromLatin1(state) << false;
        QTest::addRow("%s, destroyed", state) << QString::fromLatin1(state) << true;
    }
}

void TestConsoleCloses::closeEndsTheRunInEveryState() {
    QFETCH(QString, state);
    QFETCH(bool, destroy);
    XServer x;
    QVERIFY2(x.Ready(), "no Xvfb (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    const bool linkDown = state == "link down" || state == "Error COM open" || state == "searching";
    sim::Misbehaviour silent;
    silent.silent = true;
    UnitOnPty unit(state == "searching" ? silent : sim::Misbehaviour{}, "unit", dir.path());
    const QString missing = dir.filePath("gone");
    const QString ini = dir.filePath("sorvan.ini");
    QVERIFY(IniFile(ini).WriteString("Settings", "Port", linkDown ? missing : unit.Port()));
    // While searching, the silent unit's port is among those the search tries.
    const QStringList ports = state == "searching" ? QStringList{unit.Port()} : QStringList{};
    const int runs = qEnvironmentVariableIntValue("SORVAN_CLOSE_STATE_RUNS") > 0
                         ? qEnvironmentVariableIntValue("SORVAN_CLOSE_STATE_RUNS")
                         : 20;
    for (int run = 0; run < runs; ++run) {
        Console console(ini, ports, {}, x.Environment());
        QVERIFY(console.Started());
        const std::uint32_t window = WindowOf(console);
        QVERIFY(window != 0);
        if (state == "connected" || state == "About open" || state == "port dialog open")
            QVERIFY(console.WaitForLine(Status(unit.Port() + " -> connected and tested")));
        else if (state == "searching")
            QVERIFY(console.WaitForLine(Status(unit.Port() + " -> opening")));
        else
            QVERIFY(console.WaitForLine(Status(missing + " -> failed")));
        if (state == "Error COM open") {
            console.Command("click Key_S5");
            QVERIFY(console.WaitForLine("modal: Error COM"));
        } else if (state == "About open") {
            console.Command("about");
            QVERIFY(console.WaitForLine("done about"));
        } else if (state == "port dialog open") {
            console.Command("ports");
            QVERIFY(console.WaitForLine("done ports"));
        }
        if (destroy)
            x.Destroy(window);
        else
            x.RequestClose(window);
        QVERIFY2(console.WaitForEnd(Long), qPrintable(QStringLiteral("run %1 lived on after the close").arg(run)));
        QCOMPARE(console.Process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(PortLockFile(unit.Port()).isEmpty(),
                 qPrintable(QStringLiteral("lock left in run %1").arg(run)));
    }
}

QTEST_GUILESS_MAIN(TestConsoleCloses)
#include "tst_console_closes.moc"
