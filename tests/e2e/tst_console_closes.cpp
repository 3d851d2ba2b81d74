// Closing the console's window under a real X server (Xvfb), as a window manager and other X clients do
// it: the close request (WM_DELETE_WINDOW) while the "Error COM" box is open, the window destroyed from
// outside, and two hundred runs each closed as soon as its window is there. Each run ends, leaves no lock
// file and shows no box on the way out.
#include "ConsoleProcess.h"
#include "UnitOnPty.h"
#include "files/IniFile.h"
#include "link/PortLockFile.h"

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
    void windowDestroyedFromOutside();
    void everyCloseEndsItsRun();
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

QTEST_GUILESS_MAIN(TestConsoleCloses)
#include "tst_console_closes.moc"
