// The whole program in one process: the windows and the link of ConsoleApp against the simulated unit on
// pseudo-terminals, from start-up to shutdown.
#include "FixedPortPairSource.h"
#include "ModalCloser.h"
#include "Timeouts.h"
#include "UnitOnPty.h"
#include "app/AboutDialog.h"
#include "app/PortSettingsDialog.h"
#include "app/ConsoleApp.h"
#include "files/IniFile.h"
#include "console/ConsoleWindow.h"
#include "link/LinkController.h"

#include <QAction>
#include <QComboBox>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace sorvan;
using sorvan::test::Long;
using sorvan::test::UnitOnPty;

namespace {

// A settings folder with sorvan.ini naming the given port (none: no file).
struct SettingsFolder {
    explicit SettingsFolder(const std::optional<QString>& port) {
        if (port) {
            QFile file(Path());
            if (file.open(QIODevice::WriteOnly))
                file.write("; lab console\r\n[Settings]\r\nPort=" + port->toUtf8() +
                           "\r\n[Other]\r\nx=1\r\n");
        }
    }
    QString Path() const { return dir.filePath(QStringLiteral("sorvan.ini")); }
    QByteArray Bytes() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Port() const {
        return IniFile(Path()).ReadString("Settings", "Port", "<missing>").value_or("<unreadable>");
    }
    QTemporaryDir dir;
};

long LinkKeys(UnitOnPty& unit) {
    const auto keys = unit.Keys();
    return std::count(keys.begin(), keys.end(), 8);
}

// Counts the events of one type an object receives.
struct EventCounter : QObject {
    EventCounter(QObject& watched, QEvent::Type type) : type(type) { watched.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type ? 1 : 0;
        return false;
    }
    QEvent::Type type;
    int count = 0;
};

} // namespace

class TestConsoleApp : public QObject {
    Q_OBJECT
private slots:
    void startsAndConnectsToTheRememberedPort();
    void searchesWhenTheRememberedPortFails_data();
    void searchesWhenTheRememberedPortFails();
    void keyClickLightsItsLampThroughTheUnit();
    void exitSendsTheLinkKeyOnceAndSavesThePort();
    void closingTheWindowSendsNoLinkKeyAndSavesThePort();
    void shutdownDuringASearchEndsAndSaves();
    void unitOffAtStartKeepsTheRememberedPort();
    void consoleIsVeiledWhileTheLinkIsDown();
    void linkStartsOnceTheWindowIsOnScreen_data();
    void linkStartsOnceTheWindowIsOnScreen();
    void portInUseIsExplainedOnTheVeil();
    void debugOptionMarksTheCaptionAndConnectOpensThePortDialog();
};

void TestConsoleApp::startsAndConnectsToTheRememberedPort() {
    UnitOnPty unit;
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    ConsoleApp app(false, settings.Path(), ports);
    QVERIFY(!app.Window().isVisible());
    QCOMPARE(app.Window().windowTitle(), QStringLiteral("Sorvan 1.3     www.example.org"));
    app.Show();
    QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested", Long);
    // Without the debug option the traffic panels stay empty.
    QCOMPARE(app.Window().StatusText(0), QString());
    QCOMPARE(app.Window().StatusText(1), QString());
    QVERIFY(!app.Window().windowTitle().contains("debug option"));

    // "&Connect" without the debug option replaces the connection worker; twice in a row is fine.
    const long probesBefore = LinkKeys(unit);
    app.Window().ConnectAction()->trigger();
    app.Window().ConnectAction()->trigger();
    QVERIFY(!app.PortSettings().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(LinkKeys(unit) >= probesBefore + 2, Long);
    QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested", Long);

    // "&About.." twice: one About dialog, on screen.
    app.Window().AboutAction()->trigger();
    app.Window().AboutAction()->trigger();
    QVERIFY(app.About().isVisible());
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return w->isVisible() && qobject_cast<AboutDialog*>(w); }),
             1L);
}

void TestConsoleApp::searchesWhenTheRememberedPortFails_data() {
    QTest::addColumn<bool>("rememberedIsSilentUnit");
    QTest::newRow("remembered port missing") << false;
    QTest::newRow("remembered port silent") << true;
}

void TestConsoleApp::searchesWhenTheRememberedPortFails() {
    QFETCH(bool, rememberedIsSilentUnit);
    sim::Misbehaviour silent;
    silent.silent = true;
    UnitOnPty silentUnit(silent, QStringLiteral("silent"));
    UnitOnPty unit;
    const QString remembered =
        rememberedIsSilentUnit ? silentUnit.Port() : QStringLiteral("/nonexistent/ttyS9");
    SettingsFolder settings(remembered);
    const FixedPortPairSource ports(std::vector<PortPair>{
        {"\\Device\\Bluetooth", "rfcomm0", PortKind::Bluetooth},
        {"\\Device\\Serial1", unit.Port().toStdString()},
    });
    {
        ConsoleApp app(false, settings.Path(), ports);
        app.Show();
        QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected", Long);
        QCOMPARE(app.Link().CurrentPort(), unit.Port());
        if (rememberedIsSilentUnit)
            QCOMPARE(LinkKeys(silentUnit), 3L); // two probes, then the link key before it was closed
    }
    // The port that answered is remembered; the rest of the file is kept.
    QCOMPARE(settings.Port(), unit.Port());
    QVERIFY(settings.Bytes().startsWith("; lab console\r\n[Settings]\r\n"));
    QVERIFY(settings.Bytes().endsWith("[Other]\r\nx=1\r\n"));
}

void TestConsoleApp::keyClickLightsItsLampThroughTheUnit() {
    UnitOnPty unit;
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    ConsoleApp app(false, settings.Path(), ports);
    app.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.Window()));
    QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested", Long);

    QWidget* key = app.Window().Control(QStringLiteral("Key_Mic"));
    QVERIFY(key);
    QVERIFY(!app.Window().Picture(QStringLiteral("Microfon_on"))->Drawn());
    QTest::mouseClick(key, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(app.Window().Picture(QStringLiteral("Microfon_on"))->Drawn(), Long);
    QVERIFY(!app.Window().Picture(QStringLiteral("Microfon_off"))->Drawn());
    QCOMPARE(app.Window().StateImage()[35], 1);
    QTRY_COMPARE_WITH_TIMEOUT(unit.Keys().back(), 35, Long);
}

void TestConsoleApp::exitSendsTheLinkKeyOnceAndSavesThePort() {
    UnitOnPty unit;
    SettingsFolder settings(std::nullopt); // no file yet: COM1, then the search finds the unit
    const FixedPortPairSource ports(std::vector<PortPair>{{"\\Device\\Serial0", unit.Port().toStdString()}});
    long before = 0;
    {
        ConsoleApp app(false, settings.Path(), ports);
        app.Show();
        QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected", Long);
        QTRY_COMPARE_WITH_TIMEOUT(unit.CommandsReceived(), 1, Long);
        before = LinkKeys(unit);
        app.Window().ExitAction()->trigger();
        QVERIFY(!app.Window().isVisible());
        app.Shutdown();
    }
    QTRY_COMPARE_WITH_TIMEOUT(LinkKeys(unit), before + 1, Long);
    QVERIFY(unit.WaitDrained(Long));
    QCOMPARE(LinkKeys(unit), before + 1);
    QCOMPARE(settings.Bytes(), "[Settings]\r\nPort=" + unit.Port().toUtf8() + "\r\n");
}

void TestConsoleApp::closingTheWindowSendsNoLinkKeyAndSavesThePort() {
    UnitOnPty unit;
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    {
        ConsoleApp app(false, settings.Path(), ports);
        app.Show();
        QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested",
                                  Long);
        QVERIFY(app.Window().close());
        app.Shutdown();
    }
    QVERIFY(unit.WaitDrained(Long));
    QCOMPARE(unit.CommandsReceived(), 1); // the probe only
    QCOMPARE(settings.Port(), unit.Port());
}

void TestConsoleApp::shutdownDuringASearchEndsAndSaves() {
    sim::Misbehaviour silent;
    silent.silent = true;
    UnitOnPty a(silent, QStringLiteral("a")), b(silent, QStringLiteral("b"));
    SettingsFolder settings(a.Port());
    const FixedPortPairSource ports(std::vector<PortPair>{{"\\Device\\Serial1", b.Port().toStdString()}});
    {
        ConsoleApp app(false, settings.Path(), ports);
        app.Show();
        QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), a.Port() + " -> opening", Long);
        app.Shutdown(); // the running job stops where it stands
    }
    // The search never got to b: a, the port being tested at the end, is what is remembered.
    QCOMPARE(settings.Port(), a.Port());
    QCOMPARE(b.CommandsReceived(), 0);
}

// The unit is switched off at start-up: the search finds nothing, and the file keeps its port (and
// everything else) for the next start.
void TestConsoleApp::unitOffAtStartKeepsTheRememberedPort() {
    sim::Misbehaviour silent;
    silent.silent = true;
    UnitOnPty off(silent, QStringLiteral("off")), other(silent, QStringLiteral("other"));
    SettingsFolder settings(off.Port());
    const QByteArray before = settings.Bytes();
    const FixedPortPairSource ports(std::vector<PortPair>{{"\\Device\\Serial1", other.Port().toStdString()}});
    {
        ConsoleApp app(false, settings.Path(), ports);
        app.Show();
        QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), other.Port() + " -> failed", Long);
        QTRY_VERIFY_WITH_TIMEOUT(app.Link().LinkDown(), Long);
        QCOMPARE(app.Link().CurrentPort(), off.Port());
    }
    QCOMPARE(settings.Bytes(), before);
}

// While no unit is connected the console is veiled as not current; the first frame lifts the veil.
void TestConsoleApp::consoleIsVeiledWhileTheLinkIsDown() {
    UnitOnPty unit;
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    ConsoleApp app(false, settings.Path(), ports);
    app.Show();
    QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested", Long);
    QVERIFY(!app.Window().IsLinkDownShown());
    unit.Vanish();
    QTRY_VERIFY_WITH_TIMEOUT(app.Window().IsLinkDownShown(), Long);
    // Clicks still reach the keys: with no port open the key brings up "Error COM".
    ModalCloser closer([](QWidget* dialog) { dialog->close(); });
    QTest::mouseClick(app.Window().Control(QStringLiteral("Key_Mic")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(closer.seen, QStringLiteral("Error COM"), Long); // told once the link has tried
    unit.Reopen();
    QTRY_VERIFY_WITH_TIMEOUT(!app.Window().IsLinkDownShown(), Long);
}

// The settings are read and the link started once the first frame is on screen, so that nothing the link
// reports is laid out before the console is first seen; a window that is never painted starts it anyway.
void TestConsoleApp::linkStartsOnceTheWindowIsOnScreen_data() {
    QTest::addColumn<bool>("painted");
    QTest::newRow("painted") << true;
    QTest::newRow("never painted") << false;
}

void TestConsoleApp::linkStartsOnceTheWindowIsOnScreen() {
    QFETCH(bool, painted);
    UnitOnPty unit;
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    ConsoleApp app(false, settings.Path(), ports);
    app.Window().setUpdatesEnabled(painted); // a window with updates off gets no paint event
    EventCounter paints(app.Window(), QEvent::Paint);
    app.Show();
    QVERIFY(app.Link().CurrentPort() != unit.Port()); // the settings are not read yet
    QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested", Long);
    QCOMPARE(paints.count > 0, painted);
}

// The remembered port is held by another program: the search ends without a unit, and the veil says why
// and what to do, without the debug option.
void TestConsoleApp::portInUseIsExplainedOnTheVeil() {
    UnitOnPty unit;
    QSerialPort other;
    other.setPortName(unit.Port());
    QVERIFY(other.open(QIODevice::ReadWrite));
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    ConsoleApp app(false, settings.Path(), ports);
    app.Show();
    QTRY_VERIFY_WITH_TIMEOUT(app.Window().IsLinkDownShown(), Long);
    // The port's lock carries the program name of this process, as a second console's would.
    QTRY_VERIFY_WITH_TIMEOUT(!app.Window().LinkDownReason().isEmpty(), Long);
    QCOMPARE(app.Window().LinkDownReason(), "Sorvan is already running and uses " + unit.Port() +
                                                 ": use that window, or close it and connect again.");
    other.close();
    app.Window().ConnectAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!app.Window().IsLinkDownShown(), Long);
    QVERIFY(app.Window().LinkDownReason().isEmpty());
}

void TestConsoleApp::debugOptionMarksTheCaptionAndConnectOpensThePortDialog() {
    UnitOnPty unit;
    SettingsFolder settings(unit.Port());
    const FixedPortPairSource ports;
    ConsoleApp app(true, settings.Path(), ports);
    app.Show();
    QTRY_VERIFY_WITH_TIMEOUT(app.Window().windowTitle().endsWith(" (debug option)"), Long);
    QTRY_COMPARE_WITH_TIMEOUT(app.Window().StatusText(2), unit.Port() + " -> connected and tested", Long);
    QCOMPARE(app.Window().StatusText(0), QStringLiteral("Tx:ST08D ST08U"));
    QVERIFY(app.Window().StatusText(1).startsWith("("));
    QVERIFY(app.Window().StatusText(1).endsWith("ms)L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;"));

    app.Window().ConnectAction()->trigger();
    QVERIFY(app.PortSettings().isVisible());
    QCOMPARE(app.PortSettings().ComboBoxCom->currentText(), unit.Port());
}

QTEST_MAIN(TestConsoleApp)
#include "tst_consoleapp.moc"
