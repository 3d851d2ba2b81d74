// The remote's windows: off by default with no socket listening, forbidden by the administrator, on
// when the teacher turns it on; the pairing dialog's QR code, code and question with its check code;
// the paired devices' list with revoke. SORVAN_REMOTE_PICTURES=folder saves the pairing dialog.
#include "RemoteTestSupport.h"

#include "remoteui/PairedDevicesDialog.h"
#include "remoteui/PairingDialog.h"
#include "remoteui/RemoteControl.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTreeWidget>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

class TestRemoteUi : public QObject {
    Q_OBJECT
private slots:
    void off_by_default_nothing_listens() {
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        RemoteControl control(window, console, RemoteAdminSettings{true, FreePort(), {}},
                              RemoteUserFile(dir.path()), dir.filePath("devices.json"));
        QVERIFY(!control.Service());
        QCOMPARE(ListeningPorts(), before);
        QVERIFY(control.Menu()->actions().at(0)->isEnabled());
        QVERIFY(!control.Menu()->actions().at(0)->isChecked());
    }

    void forbidden_by_the_administrator() {
        QTemporaryDir dir;
        QVERIFY(!WriteRemoteOn(RemoteUserFile(dir.path()), true));
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        const RemoteAdminSettings admin = RemoteAdminSettingsFromText("[Remote]\nAllowed=false\nPort=9000\n");
        QVERIFY(!admin.allowed);
        RemoteControl control(window, console, admin, RemoteUserFile(dir.path()), dir.filePath("devices.json"));
        control.SetOn(true);
        QVERIFY(!control.Service());
        QVERIFY(!control.Menu()->actions().at(0)->isEnabled());
        QCOMPARE(ListeningPorts(), before);
    }

    void admin_settings_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("port");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nothing") << QByteArray() << true << 0 << QStringList();
        QTest::newRow("all") << QByteArray("[Remote]\nAllowed=true\nPort=8100\nHostNames=Lab-PC, lab-pc.school.example\n")
                             << true << 8100 << QStringList{"lab-pc", "lab-pc.school.example"};
        QTest::newRow("bad port, bad name") << QByteArray("[Remote]\nPort=70000\nHostNames=evil/x,ok\n") << true << 0
                                            << QStringList{"ok"};
        QTest::newRow("forbidden") << QByteArray("[remote]\nallowed=False\n") << false << 0 << QStringList();
    }
    void admin_settings() {
        QFETCH(QByteArray, text);
        const RemoteAdminSettings settings = RemoteAdminSettingsFromText(text);
        QTEST(settings.allowed, "allowed");
        QTEST(int(settings.port), "port");
        QTEST(settings.hostNames, "names");
    }

    // On, the page is reached where the status bar says; pairing asks the teacher with the check code;
    // off again, nothing listens, and the choice is remembered.
    void on_pairing_and_devices() {
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        const quint16 port = FreePort();
        auto control = std::make_unique<RemoteControl>(window, console, RemoteAdminSettings{true, port, {}},
                                                       RemoteUserFile(dir.path()), dir.filePath("devices.json"));
        control->Menu()->actions().at(0)->trigger();
        QVERIFY(control->Service());
        QVERIFY(ReadRemoteOn(RemoteUserFile(dir.path())));
        QVERIFY(QTest::qWaitFor([&] { return control->Menu()->actions().at(1)->isEnabled(); }, Long));
        QVERIFY(ListeningPorts().contains(port));

        control->OpenPairing();
        auto* dialog = window.findChild<PairingDialog*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([&] { return dialog->Code().contains(QRegularExpression("[0-9]{6}")); }, Long));
        const QLabel* picture = dialog->findChildren<QLabel*>().at(1);
        QVERIFY(!picture->pixmap().isNull());
        // A page types the code and is asked about at the console.
        PageClient page(QStringLiteral("http://127.0.0.1:%1").arg(port));
        QVERIFY(page.Open(port));
        page.Send({{"t", "pair"}, {"code", dialog->Code().right(6)}, {"name", "Anna's tablet"}});
        const auto check = page.Next("check");
        QVERIFY(check);
        QVERIFY(QTest::qWaitFor([&] { return dialog->PendingRequest() != 0; }, Long));
        QVERIFY(dialog->Question().contains(check->value("code").toString()));
        QVERIFY(dialog->Question().contains("Anna's tablet"));
        SavePicture(*dialog, "remote-pairing.png");
        dialog->Allow();
        QVERIFY(page.Next("paired"));
        dialog->close();

        control->OpenDevices();
        auto* devices = window.findChild<PairedDevicesDialog*>();
        QVERIFY(devices);
        auto* list = devices->findChild<QTreeWidget*>();
        QVERIFY(QTest::qWaitFor([&] { return list->topLevelItemCount() == 1; }, Long));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Anna's tablet"));
        list->setCurrentItem(list->topLevelItem(0));
        for (QPushButton* button : devices->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Revoke"))
                button->click();
        QVERIFY(QTest::qWaitFor([&] { return list->topLevelItemCount() == 0; }, Long));

        control->Menu()->actions().at(0)->trigger();
        QVERIFY(!control->Service());
        QVERIFY(!ReadRemoteOn(RemoteUserFile(dir.path())));
        QCOMPARE(ListeningPorts(), before);
    }

private:
    static void SavePicture(QWidget& widget, const char* name) {
        const QString folder = qEnvironmentVariable("SORVAN_REMOTE_PICTURES");
        if (!folder.isEmpty())
            widget.grab().save(folder + '/' + name);
    }
};

QTEST_MAIN(TestRemoteUi)
#include "tst_remote_ui.moc"
