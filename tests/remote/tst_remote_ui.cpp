// The remote's windows: off by default with no socket listening, forbidden by the administrator, on
// when the teacher turns it on; the pairing dialog's QR code, code and question with its check code;
// the paired devices' list with revoke; the server side from its module, or a clear word in the status
// line when the module is missing or foreign. SORVAN_REMOTE_PICTURES=folder saves the pairing dialog.
#include "RemoteTestSupport.h"

#include "remoteui/PairedDevicesDialog.h"
#include "remoteui/PairingDialog.h"
#include "remoteui/RemoteControl.h"
#include "remoteui/ServiceSession.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTcpServer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// Listening on port 0 makes the system pick a free port; the number is read before the probe is
// destroyed at return, which closes it again so that the remote can bind it. Nothing holds the
// port afterwards, so take the number just before it is needed. 0 means that the probe could not
// listen.
quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Everything but the port stays at its default: remote allowed, no certificate and so plain HTTP,
// no host names.
RemoteAdminSettings AllowedOn(quint16 port) {
    RemoteAdminSettings admin;
    admin.port = port;
    return admin;
}

// A language of the test's own: every text in capitals, so that a text left untranslated shows.
class CapitalsTranslator final : public QTranslator {
public:
    // Context and plural count are ignored, so no text escapes. Only the source text is raised: a
    // device name put in afterwards keeps its own letters, which the pairing dialog's case relies
    // on.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source).toUpper();
    }
    // The base class calls itself empty when no translation file was loaded, and installTranslator
    // then sends no language change, so open windows would never hear of this translator.
    bool isEmpty() const override { return false; }
};

// The server side linked into this test, so that its dialogs are this test's own classes.
RemoteSessionSource Linked() {
    return {&StartServiceSession, RemoteSessionSource::Problem::None, {}, {}};
}

// Gives the first label in the status bar that is not hidden, or an empty string when there is
// none. isHidden is asked rather than isVisible because these windows are never shown, and a child
// of an unshown window is never visible.
QString StatusLine(const QMainWindow& window) {
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>())
        if (!label->isHidden())
            return label->text();
    return {};
}

} // namespace

// Each case that needs a remote builds its own folder, console, window and RemoteControl, the
// control last so that it goes before the window and console it refers to. Menu action 0 is the
// on/off check mark; action 1 is enabled once the server listens, so the cases wait for it before
// pairing. Comparing the whole set of listening ports before and after catches a socket on any
// port, not just the configured one.
class TestRemoteUi : public QObject {
    Q_OBJECT
private slots:
    void off_by_default_nothing_listens() {
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        // The folder is empty, so no choice is remembered and the constructor must not start a
        // session. FreePort's probe is closed again by the time the ports are compared.
        RemoteControl control(window, console, AllowedOn(FreePort()), RemoteUserFile(dir.path()),
                              dir.filePath("devices.json"), Linked);
        QVERIFY(!control.Session());
        QCOMPARE(ListeningPorts(), before);
        // Off is not the same as forbidden: the action can still be chosen, it is just not
        // checked.
        QVERIFY(control.Menu()->actions().at(0)->isEnabled());
        QVERIFY(!control.Menu()->actions().at(0)->isChecked());
    }

    void forbidden_by_the_administrator() {
        QTemporaryDir dir;
        // A false result means that the choice was written; module_missing reads it back after the
        // same call. With the remote remembered as on, the ban has to win at construction as well
        // as at SetOn below.
        QVERIFY(!WriteRemoteOn(RemoteUserFile(dir.path()), true));
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        // A valid port is given too, so that nothing but Allowed=false can keep the remote from
        // listening.
        const RemoteAdminSettings admin = RemoteAdminSettingsFromText("[Remote]\nAllowed=false\nPort=9000\n");
        QVERIFY(!admin.allowed);
        RemoteControl control(window, console, admin, RemoteUserFile(dir.path()), dir.filePath("devices.json"), Linked);
        control.SetOn(true);
        QVERIFY(!control.Session());
        QVERIFY(!control.Menu()->actions().at(0)->isEnabled());
        QCOMPARE(ListeningPorts(), before);
    }

    void admin_settings_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("port");
        // "names" holds the host names of the HostNames key; whether the class's names may be sent
        // is the separate column "classNames".
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("classNames");
        QTest::addColumn<QStringList>("refused"); // the keys whose values were reported and not taken
        QTest::newRow("nothing") << QByteArray() << true << 0 << QStringList() << QString() << QString() << false
                                 << QStringList();
        // Host names are split at the comma, trimmed and put in small letters, and the spaces
        // around the key's path are dropped.
        QTest::newRow("all") << QByteArray("[Remote]\nAllowed=true\nPort=8100\nHostNames=Lab-PC, lab-pc.school.example\n"
                                           "CertificateFile=/etc/ssl/certs/lab.pem\nKeyFile= /etc/ssl/private/lab.key \n"
                                           "Names=true\n")
                             << true << 8100 << QStringList{"lab-pc", "lab-pc.school.example"}
                             << QStringLiteral("/etc/ssl/certs/lab.pem") << QStringLiteral("/etc/ssl/private/lab.key")
                             << true << QStringList();
        // 70000 is above 65535, so the port stays 0 instead of wrapping to 4464. A bad host name
        // costs only itself: "ok" from the same list is kept, while the key is still reported.
        QTest::newRow("bad port, bad name") << QByteArray("[Remote]\nPort=70000\nHostNames=evil/x,ok\n") << true << 0
                                            << QStringList{"ok"} << QString() << QString() << false
                                            << QStringList{"Port", "HostNames"};
        // Group, key and value are all matched without regard to case.
        QTest::newRow("forbidden") << QByteArray("[remote]\nallowed=False\n") << false << 0 << QStringList() << QString()
                                   << QString() << false << QStringList();
        QTest::newRow("names off") << QByteArray("[Remote]\nNames=False\n") << true << 0 << QStringList() << QString()
                                   << QString() << false << QStringList();
        // A value that is neither true nor false leaves the names off and is reported, so a typing
        // mistake cannot switch them on.
        QTest::newRow("names, bad value") << QByteArray("[Remote]\nNames=yes please\n") << true << 0 << QStringList()
                                          << QString() << QString() << false << QStringList{"Names"};
        // The parser takes a certificate without a key and reports no problem; that the two belong
        // together is checked when the server starts.
        QTest::newRow("certificate alone") << QByteArray("[Remote]\nCertificateFile=/etc/ssl/certs/lab.pem\n") << true << 0
                                           << QStringList() << QStringLiteral("/etc/ssl/certs/lab.pem") << QString()
                                           << false << QStringList();
    }
    void admin_settings() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, refused);
        // The path serves here as the file's name in the problem texts, which must each contain
        // it; the settings come from the text.
        const RemoteAdminSettings settings = RemoteAdminSettingsFromText(text, QStringLiteral("/etc/xdg/sorvan/sorvan.ini"));
        QTEST(settings.allowed, "allowed");
        // The column holds an int, and QTEST needs both sides to have the same type.
        QTEST(int(settings.port), "port");
        QTEST(settings.hostNames, "names");
        QTEST(settings.certificateFile, "certificate");
        QTEST(settings.keyFile, "key");
        QTEST(settings.names, "classNames");
        // A failed comparison leaves the function, so the loop below never reads past the end of
        // the problems. They are matched by position, so a row lists its refused keys in the order
        // they are reported.
        QCOMPARE(settings.problems.size(), refused.size());
        for (int i = 0; i < refused.size(); ++i) {
            QVERIFY2(settings.problems[i].contains(refused[i]), qPrintable(settings.problems[i]));
            QVERIFY(settings.problems[i].contains(QStringLiteral("/etc/xdg/sorvan/sorvan.ini")));
        }
    }

    // The status line says where the page is reached, over the scheme it is served with; a certificate
    // that cannot be used stops the remote with its reason, and nothing listens.
    void status_line_data() {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("key");
        // %1 stands for the port, which is chosen only when the row runs. The failing rows give
        // just the fixed start of the text, as the reason follows it.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("listens");
        const QString certificate = QFINDTESTDATA("tls/certificate.pem");
        const QString key = QFINDTESTDATA("tls/key.pem");
        QTest::newRow("plain") << QString() << QString() << QStringLiteral("Remote: http://127.0.0.1:%1/") << true;
        QTest::newRow("https") << certificate << key << QStringLiteral("Remote: https://127.0.0.1:%1/") << true;
        QTest::newRow("key missing") << certificate << QStringLiteral("/nonexistent/lab.key")
                                     << QStringLiteral("Remote control could not start: ") << false;
        QTest::newRow("key of another certificate") << certificate << QFINDTESTDATA("tls/other-key.pem")
                                                    << QStringLiteral("Remote control could not start: ") << false;
    }
    void status_line() {
        QFETCH(QString, certificate);
        QFETCH(QString, key);
        QFETCH(QString, status);
        QFETCH(bool, listens);
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        const quint16 port = FreePort();
        RemoteAdminSettings admin;
        admin.port = port;
        // A fixed host name makes the whole address predictable; without one the module's case can
        // check only its scheme and port.
        admin.hostNames = QStringList{QStringLiteral("127.0.0.1")};
        admin.certificateFile = certificate;
        admin.keyFile = key;
        RemoteControl control(window, console, admin, RemoteUserFile(dir.path()), dir.filePath("devices.json"), Linked);
        control.SetOn(true);
        // Starting ends later than SetOn, and both outcomes set a status text, so this wait also
        // ends for the rows that fail.
        QVERIFY(QTest::qWaitFor([&] { return !control.StatusText().isEmpty(); }, Long));
        status.replace(QStringLiteral("%1"), QString::number(port));
        QVERIFY2(control.StatusText().startsWith(status), qPrintable(control.StatusText()));
        QCOMPARE(ListeningPorts().contains(port), listens);
        // Pairing is offered only while there is a page to reach.
        QCOMPARE(control.Menu()->actions().at(1)->isEnabled(), listens);
        if (listens) {
            // The QR code's address is the one the status line gives.
            control.OpenPairing();
            auto* dialog = window.findChild<PairingDialog*>();
            QVERIFY(dialog);
            QCOMPARE(dialog->PageAddress(), status.mid(QStringLiteral("Remote: ").size()));
        }
        control.SetOn(false);
        // There is no wait here: the socket must be closed by the time SetOn(false) returns. For
        // the failing rows this shows that turning off a remote that never listened leaves nothing
        // behind either.
        QCOMPARE(ListeningPorts(), before);
    }

    // The pairing dialog follows a change of language while it is open, keeping its code and question.
    void pairing_dialog_follows_the_language() {
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        RemoteAdminSettings admin;
        admin.port = FreePort();
        RemoteControl control(window, console, admin, RemoteUserFile(dir.path()), dir.filePath("devices.json"), Linked);
        control.SetOn(true);
        QVERIFY(QTest::qWaitFor([&] { return control.Menu()->actions().at(1)->isEnabled(); }, Long));
        control.OpenPairing();
        auto* dialog = window.findChild<PairingDialog*>();
        QVERIFY(dialog);
        // The code comes from the server after the dialog opens; taking the last six characters
        // before it is there would give other text.
        QVERIFY(QTest::qWaitFor([&] { return dialog->Code().contains(QRegularExpression("[0-9]{6}")); }, Long));
        const QString digits = dialog->Code().right(6);
        PageClient page(QStringLiteral("http://127.0.0.1:%1").arg(admin.port));
        QVERIFY(page.Open(admin.port));
        page.Send({{"t", "pair"}, {"code", digits}, {"name", "Anna's tablet"}});
        // PendingRequest is 0 while there is no question, so any other value means that the page's
        // request has reached the dialog.
        QVERIFY(QTest::qWaitFor([&] { return dialog->PendingRequest() != 0; }, Long));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Pair a phone or tablet"));

        CapitalsTranslator capitals;
        // If a check below fails and leaves the function, the translator's destructor takes it out
        // again, so later cases do not run in capitals.
        QCoreApplication::installTranslator(&capitals);
        // The change reaches the windows as posted events.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->windowTitle(), QStringLiteral("PAIR A PHONE OR TABLET"), Long);
        // The same digits must remain: the code is already on show, and translating the label must
        // not ask the server for a new one.
        QCOMPARE(dialog->Code(), QStringLiteral("CODE: ") + digits);
        QVERIFY(dialog->Question().startsWith(QStringLiteral("ALLOW \"Anna's tablet\" AT ")));
        // A caption missed by the change still has small letters and so differs from its own
        // capitals.
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            QCOMPARE(button->text(), button->text().toUpper());
        QCoreApplication::removeTranslator(&capitals);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->windowTitle(), QStringLiteral("Pair a phone or tablet"), Long);
        // The page getting its refusal shows that the request outlived both changes of language
        // and can still be answered.
        dialog->Refuse();
        QVERIFY(page.Next("pair-refused"));
    }

    // On, the page is reached where the status bar says; pairing asks the teacher with the check code;
    // off again, nothing listens, and the choice is remembered.
    void on_pairing_and_devices() {
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        const quint16 port = FreePort();
        auto control = std::make_unique<RemoteControl>(window, console, AllowedOn(port), RemoteUserFile(dir.path()),
                                                       dir.filePath("devices.json"), Linked);
        // trigger goes the way of a teacher's click, check mark included, and the choice is
        // written at once. The session exists on return, but listening comes later, hence the wait
        // below.
        control->Menu()->actions().at(0)->trigger();
        QVERIFY(control->Session());
        QVERIFY(ReadRemoteOn(RemoteUserFile(dir.path())));
        QVERIFY(QTest::qWaitFor([&] { return control->Menu()->actions().at(1)->isEnabled(); }, Long));
        QVERIFY(ListeningPorts().contains(port));

        control->OpenPairing();
        auto* dialog = window.findChild<PairingDialog*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([&] { return dialog->Code().contains(QRegularExpression("[0-9]{6}")); }, Long));
        // The QR picture is found by its place as the dialog's second label; a label created ahead
        // of it would shift this index.
        const QLabel* picture = dialog->findChildren<QLabel*>().at(1);
        QVERIFY(!picture->pixmap().isNull());
        // A page types the code and is asked about at the console.
        PageClient page(QStringLiteral("http://127.0.0.1:%1").arg(port));
        QVERIFY(page.Open(port));
        page.Send({{"t", "pair"}, {"code", dialog->Code().right(6)}, {"name", "Anna's tablet"}});
        // The page and the question must show the same check code, since that is how the teacher
        // tells this device from another one asking at the same time.
        const auto check = page.Next("check");
        QVERIFY(check);
        QVERIFY(QTest::qWaitFor([&] { return dialog->PendingRequest() != 0; }, Long));
        QVERIFY(dialog->Question().contains(check->value("code").toString()));
        QVERIFY(dialog->Question().contains("Anna's tablet"));
        // Saved before the answer, while the code and the question are both on show.
        SavePicture(*dialog, "remote-pairing.png");
        dialog->Allow();
        QVERIFY(page.Next("paired"));
        dialog->close();

        control->OpenDevices();
        auto* devices = window.findChild<PairedDevicesDialog*>();
        QVERIFY(devices);
        auto* list = devices->findChild<QTreeWidget*>();
        // The list is filled by an answer from the session, so it may still be empty when the
        // dialog opens.
        QVERIFY(QTest::qWaitFor([&] { return list->topLevelItemCount() == 1; }, Long));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Anna's tablet"));
        // The row is made current first so that Revoke has a device to act on.
        list->setCurrentItem(list->topLevelItem(0));
        // The button is found by its untranslated caption. If none matched, nothing would be
        // clicked and the wait below would fail with the device still listed.
        for (QPushButton* button : devices->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Revoke"))
                button->click();
        QVERIFY(QTest::qWaitFor([&] { return list->topLevelItemCount() == 0; }, Long));

        // The second trigger unchecks the action, which ends the session and stores the choice as
        // off, both before it returns.
        control->Menu()->actions().at(0)->trigger();
        QVERIFY(!control->Session());
        QVERIFY(!ReadRemoteOn(RemoteUserFile(dir.path())));
        QCOMPARE(ListeningPorts(), before);
    }

    // The module built beside the program: loaded only once the remote is turned on, it serves the page
    // from its own resources; off again, nothing listens. Its copies of the remote's libraries stay its
    // own beside this test's.
    void on_from_the_module() {
        QTemporaryDir dir;
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        const quint16 port = FreePort();
        // The last argument is called to get the server side; here it loads the module from the
        // build's folder instead of using the functions linked into this test.
        RemoteControl control(window, console, AllowedOn(port), RemoteUserFile(dir.path()),
                              dir.filePath("devices.json"),
                              [] { return LoadRemoteModule({QStringLiteral(SORVAN_REMOTE_MODULE_FOLDER)}); });
        control.SetOn(true);
        QVERIFY(control.Session());
        QVERIFY(QTest::qWaitFor([&] { return control.Menu()->actions().at(1)->isEnabled(); }, Long));
        QVERIFY(ListeningPorts().contains(port));
        // No host name is configured, so the host in the address depends on the machine and only
        // the two ends are compared.
        QVERIFY2(StatusLine(window).startsWith(QStringLiteral("Remote: http://")) &&
                     StatusLine(window).endsWith(QStringLiteral(":%1/").arg(port)),
                 qPrintable(StatusLine(window)));
        QByteArray page;
        const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
        QCOMPARE(StatusOf(port, "GET / HTTP/1.1\r\nHost: " + host + "\r\n\r\n", &page), 200);
        QVERIFY(page.contains("<html"));
        control.OpenPairing();
        // The module has its own copy of the dialog's class, which findChild would not recognise
        // as this test's PairingDialog; the Qt base class is shared by both.
        QVERIFY(QTest::qWaitFor([&] { return window.findChild<QDialog*>() != nullptr; }, Long));
        control.SetOn(false);
        QVERIFY(!control.Session());
        // findChild finds hidden dialogs too, so the pairing dialog must be deleted, not merely
        // closed, when SetOn(false) returns.
        QVERIFY(!window.findChild<QDialog*>());
        QCOMPARE(ListeningPorts(), before);
    }

    // A module that cannot be had: the status line says why, the check mark goes back off, nothing
    // listens, and the teacher's choice stays as it was.
    void module_missing_data() {
        QTest::addColumn<QString>("file"); // what lies in the folder as the module; empty: nothing
        QTest::addColumn<QString>("why");
        QTest::newRow("not there") << QString() << QStringLiteral("is in none of these folders");
        QTest::newRow("not a library") << QStringLiteral("text") << QStringLiteral("could not be loaded");
        // A library already in this process, linked there under the module's name: it lacks the entry.
        QTest::newRow("another library") << QStringLiteral("Qt Core")
                                         << QStringLiteral("belongs to another version of the program");
    }
    void module_missing() {
        QFETCH(QString, file);
        QFETCH(QString, why);
        QTemporaryDir dir;
        // The loader looks for this exact file name, so whatever the row puts here is taken for
        // the module.
        const QString module = dir.filePath(QLatin1String(RemoteModuleFileName));
        if (file == QLatin1String("text")) {
            QFile text(module);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a library\n");
        } else if (file == QLatin1String("Qt Core")) {
            // This is the library's name on Linux; the check below stops the row early where it is
            // not found, before the link could point at nothing.
            const QString core = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
            QVERIFY(QFile::exists(core));
            QVERIFY(QFile::link(core, module));
        }
        FakeConsole console;
        QMainWindow window;
        const QSet<int> before = ListeningPorts();
        RemoteControl control(window, console, AllowedOn(FreePort()),
                              RemoteUserFile(dir.path()), dir.filePath("devices.json"),
                              [&] { return LoadRemoteModule({dir.path()}); });
        QAction* on = control.Menu()->actions().at(0);
        // The click itself checks the action, so the failed start has to uncheck it again. The
        // failure is known on return, which is why nothing here waits.
        on->trigger();
        QVERIFY(!control.Session());
        QVERIFY(!on->isChecked());
        QVERIFY(!control.Menu()->actions().at(1)->isEnabled());
        QVERIFY2(StatusLine(window).startsWith(QStringLiteral("Remote control could not start: its module ")),
                 qPrintable(StatusLine(window)));
        QVERIFY2(StatusLine(window).contains(why), qPrintable(StatusLine(window)));
        // Nothing was stored before the click, so the choice still reads as off: a failed start
        // must not record the attempt.
        QVERIFY(!ReadRemoteOn(RemoteUserFile(dir.path())));
        QCOMPARE(ListeningPorts(), before);
        // Remembered on, it fails the same way at start and the choice is kept for when the module is there.
        QVERIFY(!WriteRemoteOn(RemoteUserFile(dir.path()), true));
        // The first control still lives and shows its failure in its own window; a second window
        // keeps StatusLine from reading that label.
        QMainWindow again;
        // SetOn is not called: the constructor finds the remembered choice and tries to start by
        // itself.
        RemoteControl remembered(again, console, AllowedOn(FreePort()),
                                 RemoteUserFile(dir.path()), dir.filePath("devices.json"),
                                 [&] { return LoadRemoteModule({dir.path()}); });
        QVERIFY(!remembered.Session());
        QVERIFY(!remembered.Menu()->actions().at(0)->isChecked());
        QVERIFY(StatusLine(again).contains(why));
        // The check mark shows the actual state and the file the teacher's wish, so the two may
        // differ here.
        QVERIFY(ReadRemoteOn(RemoteUserFile(dir.path())));
    }

private:
    // Does nothing unless the variable names a folder. grab renders the widget without its being
    // on the screen, and the result of saving is not checked, so a picture never decides a case.
    static void SavePicture(QWidget& widget, const char* name) {
        const QString folder = qEnvironmentVariable("SORVAN_REMOTE_PICTURES");
        if (!folder.isEmpty())
            widget.grab().save(folder + '/' + name);
    }
};

// The windows need a QApplication, which this macro creates before running the cases. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRemoteUi)
#include "tst_remote_ui.moc"
