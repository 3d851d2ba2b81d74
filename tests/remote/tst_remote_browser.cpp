// The remote end to end in a real browser: Debian's headless Chromium reaches the page by a name (not
// 127.0.0.1, where it would grant a secure context), pairs with the secret from the dialog's address,
// approved at the console; a press on the page reaches the simulated unit once and the page's lamp
// follows the frame; a key pressed at the console shows on the page; a set-up is applied from the page;
// the link down veils the page; the server restarted, the page reconnects by itself. Over plain HTTP and
// over HTTPS with a certificate of the test's own (the browser told to take it), where the class's names
// reach the seats when the administrator allows them.
// SORVAN_REMOTE_PICTURES=folder saves the page as a phone and a tablet show it.
#include "HeadlessBrowser.h"
#include "RemoteTestSupport.h"
#include "UnitConsole.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QString Seat(int student) {
    return QStringLiteral("document.querySelector('#seats button[data-student=\"%1\"]')").arg(student);
}

} // namespace

class TestRemoteBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QFileInfo::exists(HeadlessShell))
            QSKIP("chromium-headless-shell is not installed (scripts/install-deps.sh installs it)");
    }

    void console_in_the_browser_data() {
        QTest::addColumn<bool>("https");
        QTest::newRow("http") << false;
        QTest::newRow("https, names allowed") << true;
    }
    void console_in_the_browser() {
        QFETCH(bool, https);
        UnitConsole console;
        QStringList names;
        for (int seat = 1; seat <= 24; ++seat)
            names << QStringLiteral("Name %1").arg(seat);
        console.names = names;
        QVERIFY(console.l.ConnectTo(console.unit.Port()));
        const quint16 port = FreePort();
        QVERIFY(port != 0);
        std::optional<TlsFiles> tls;
        if (https)
            tls = TlsFiles{QFINDTESTDATA("tls/certificate.pem"), QFINDTESTDATA("tls/key.pem"), true};
        ServerUnderTest server(console, port, {"lab.test"}, tls);
        console.service = &server.service;
        QCOMPARE(server.port, port);

        HeadlessBrowser browser;
        QVERIFY(browser.Start(QStringLiteral("MAP lab.test 127.0.0.1"),
                              https ? QStringList{QStringLiteral("--ignore-certificate-errors")} : QStringList{}));
        DevToolsPage page;
        QVERIFY(page.Open(browser.PageSocketUrl()));
        page.Call(QStringLiteral("Runtime.enable"));

        // Pair with the secret from the dialog's address, approved at the console.
        QVERIFY(server.OpenPairing());
        const QString address = QStringLiteral("%1://lab.test:%2/").arg(https ? "https" : "http").arg(port);
        page.Call(QStringLiteral("Page.navigate"), {{"url", address + "#p=" + server.secret}});
        QVERIFY(page.WaitFor(QStringLiteral("document.readyState === 'complete' && !!document.getElementById('pair-form')")));
        QVERIFY(page.WaitFor(QStringLiteral("!document.getElementById('pairing').hidden")));
        // The secret left the address at once.
        QCOMPARE(page.Evaluate(QStringLiteral("location.hash")).toString(), QString());
        page.Evaluate(QStringLiteral("document.getElementById('pair-name').value = 'Tablet';"
                                     "document.getElementById('pair-form').requestSubmit(); true"));
        QVERIFY(QTest::qWaitFor([&] { return server.request != 0; }, Long));
        QVERIFY(page.WaitFor(QStringLiteral("document.getElementById('pair-status').textContent.includes('%1')")
                                 .arg(server.check)));
        QCOMPARE(server.askedName, QStringLiteral("Tablet"));
        server.service.AnswerApproval(server.request, true);
        QVERIFY(page.WaitFor(QStringLiteral("!document.getElementById('console').hidden && "
                                            "document.getElementById('veil').hidden")));
        // Names only over HTTPS, whatever the console has.
        QVERIFY(page.WaitFor(Seat(7) + (https ? ".textContent === 'Student 7, Name 7'" : ".textContent === 'Student 7'")));

        // A press on the page: one key on the line, and the page's lamp follows the frame.
        const std::size_t before = console.unit.Keys().size();
        page.Evaluate(Seat(7) + ".click(); true");
        QVERIFY(page.WaitFor(Seat(7) + ".getAttribute('aria-pressed') === 'true'"));
        QVERIFY(console.unit.WaitDrained(Long));
        QCOMPARE(console.KeysOnLine(StudentKey(7)), 1);
        QCOMPARE(console.unit.Keys().size(), before + 1);
        // A group's key, which stands with the seats: one key on the line, and its lamp follows.
        const QString group1 = QStringLiteral("[...document.querySelectorAll('#seats button.group')]"
                                              ".find(b => b.textContent === 'Group 1')");
        page.Evaluate(group1 + ".click(); true");
        QVERIFY(page.WaitFor(group1 + ".getAttribute('aria-pressed') === 'true'"));
        QVERIFY(console.unit.WaitDrained(Long));
        QCOMPARE(console.KeysOnLine(7), 1);

        // A key pressed at the console shows on the page.
        console.path.SendCommand(KeyCommandText(StudentKey(2)), true);
        QVERIFY(page.WaitFor(Seat(2) + ".getAttribute('aria-pressed') === 'true'"));

        // A set-up applied from the page.
        page.Evaluate(QStringLiteral("document.getElementById('tab-media').click();"
                                     "[...document.querySelectorAll('#setups button')].find(b => b.textContent === 'Pairs').click(); true"));
        QVERIFY(page.WaitFor(Seat(1) + ".getAttribute('aria-pressed') === 'true' && " +
                             QStringLiteral("[...document.querySelectorAll('#teacher button')].find(b => b.textContent === 'Pair mode')"
                                            ".getAttribute('aria-pressed') === 'true'")));
        page.Evaluate(QStringLiteral("document.getElementById('tab-seats').click(); true"));
        SavePictures(page, https ? "-https" : "");

        // The link down veils the page.
        console.unit.Vanish();
        QVERIFY(page.WaitFor(QStringLiteral("!document.getElementById('veil').hidden")));
        console.unit.Reopen();
        console.l.link.StartConnect();
        QVERIFY(page.WaitFor(QStringLiteral("document.getElementById('veil').hidden")));

        // The server restarted: the page reconnects by itself, from a full snapshot.
        server.service.Stop();
        QVERIFY(page.WaitFor(QStringLiteral("!document.getElementById('veil').hidden")));
        server.service.Start();
        QVERIFY(page.WaitFor(QStringLiteral("document.getElementById('veil').hidden && ") + Seat(7) +
                             ".getAttribute('aria-pressed') === 'true'"));
    }

private:
    static void SavePictures(DevToolsPage& page, const QString& suffix) {
        const QString folder = qEnvironmentVariable("SORVAN_REMOTE_PICTURES");
        if (folder.isEmpty())
            return;
        const struct {
            const char* name;
            int width, height;
            bool mobile;
        } screens[] = {{"remote-phone", 390, 844, true}, {"remote-tablet", 1180, 820, true}};
        for (const auto& screen : screens) {
            page.Call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                      {{"width", screen.width}, {"height", screen.height}, {"deviceScaleFactor", 1}, {"mobile", screen.mobile}});
            QTest::qWait(300); // the layout settles; a picture only, nothing is asserted on it
            QFile file(folder + '/' + screen.name + suffix + ".png");
            if (file.open(QIODevice::WriteOnly))
                file.write(page.Screenshot());
        }
        page.Call(QStringLiteral("Emulation.clearDeviceMetricsOverride"));
    }
};

QTEST_GUILESS_MAIN(TestRemoteBrowser)
#include "tst_remote_browser.moc"
