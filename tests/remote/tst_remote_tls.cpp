// The remote over HTTPS with a certificate of the test's own (tests/remote/tls, made with openssl.cnf
// there), which the clients trust: the page and its wss address, the Origin checked against https://,
// names only after authentication and only over HTTPS, a certificate or key that cannot be used, and a
// client that never finishes its handshake.
#include "RemoteTestSupport.h"

#include <QSslSocket>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

const QByteArray Upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";

QString Fixture(const char* name) {
    return QFINDTESTDATA(QStringLiteral("tls/") + QLatin1String(name));
}

TlsFiles SchoolCertificate(bool names = false) {
    return TlsFiles{Fixture("certificate.pem"), Fixture("key.pem"), names};
}

QStringList ClassNames() {
    QStringList names;
    for (int seat = 1; seat <= 24; ++seat)
        names.append(QStringLiteral("Student Name %1").arg(seat));
    names[6] = QStringLiteral("Anna Kowalska");
    return names;
}

// One request over TLS, the answer read until the server closes; empty when the handshake failed.
QByteArray OverTls(quint16 port, const QByteArray& request, bool untilClosed = true) {
    QSslSocket socket;
    socket.setSslConfiguration(TrustingClient(Fixture("certificate.pem")));
    QByteArray bytes;
    QObject::connect(&socket, &QSslSocket::readyRead, [&] { bytes += socket.readAll(); });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!QTest::qWaitFor([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; },
                         Long) ||
        !socket.isEncrypted())
        return {};
    socket.write(request);
    static_cast<void>(QTest::qWaitFor([&] {
        return socket.state() == QAbstractSocket::UnconnectedState || (!untilClosed && bytes.contains("\r\n\r\n"));
    }, Long));
    return bytes + socket.readAll();
}

} // namespace

class TestRemoteTls : public QObject {
    Q_OBJECT
private slots:
    void checks_requests_over_https_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("extra"); // %1: this server's own port
        QTest::addColumn<int>("status");
        QTest::newRow("page") << QByteArray("/") << QByteArray() << 200;
        QTest::newRow("websocket, https origin") << QByteArray("/ws")
                                                 << "Origin: https://127.0.0.1:%1\r\n" + Upgrade << 101;
        QTest::newRow("websocket, http origin") << QByteArray("/ws")
                                                << "Origin: http://127.0.0.1:%1\r\n" + Upgrade << 403;
        QTest::newRow("websocket, no origin") << QByteArray("/ws") << Upgrade << 403;
        QTest::newRow("page fetched from the http origin") << QByteArray("/remote.js")
                                                           << QByteArray("Origin: http://127.0.0.1:%1\r\n") << 403;
    }
    void checks_requests_over_https() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, extra);
        QFETCH(int, status);
        FakeConsole console;
        ServerUnderTest server(console, 0, {}, SchoolCertificate());
        QVERIFY(server.port != 0);
        const QByteArray port = QByteArray::number(server.port);
        const QByteArray answer = OverTls(
            server.port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n" + extra.replace("%1", port) + "\r\n",
            status != 101);
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '), answer.left(200).constData());
        if (status == 200)
            QVERIFY(answer.contains("connect-src wss://127.0.0.1:" + port + ";"));
    }

    // Plain HTTP to the HTTPS port gets no page: the server does not fall back.
    void no_plain_http_beside_https() {
        FakeConsole console;
        ServerUnderTest server(console, 0, {}, SchoolCertificate());
        QVERIFY(server.port != 0);
        QByteArray answer;
        QVERIFY(StatusOf(server.port, "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server.port) + "\r\n\r\n",
                         &answer) <= 0);
        QVERIFY(!answer.contains("<html"));
    }

    // Over wss with names allowed: the hello has none, the snapshot after authentication has them, and
    // a new class reaches the page as a names message.
    void names_after_authentication_over_https() {
        FakeConsole console;
        console.names = ClassNames();
        ServerUnderTest server(console, 0, {}, SchoolCertificate(true));
        QVERIFY(server.port != 0);
        PageClient stranger(server.Origin(), server.ClientTls());
        QVERIFY(stranger.Open(server.port));
        QVERIFY(!stranger.messages.front().contains("names"));
        QVERIFY(!QJsonDocument(stranger.messages.front()).toJson().contains("Kowalska"));

        const auto key = server.Pair();
        QVERIFY(key);
        const auto page = server.Authenticated(*key);
        QVERIFY(page);
        const auto snapshot = page->Next("snapshot");
        QCOMPARE(snapshot->value("names").toArray().at(6).toString(), QStringLiteral("Anna Kowalska"));

        console.names = QStringList(24, QStringLiteral("Jan Nowak"));
        server.service.OnNamesChanged();
        const auto names = page->Next("names");
        QVERIFY(names);
        QCOMPARE(names->value("names").toArray().at(0).toString(), QStringLiteral("Jan Nowak"));
        // The page that never authenticated heard none of it.
        QTest::qWait(100);
        QVERIFY(!stranger.Has("names") && !stranger.Has("snapshot"));
    }

    // Over plain HTTP names are never sent, whatever the administrator's setting says; over HTTPS only
    // when it says so.
    void names_only_over_https_and_when_allowed_data() {
        QTest::addColumn<bool>("https");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("http, names allowed") << false << true << false;
        QTest::newRow("https, names not allowed") << true << false << false;
        QTest::newRow("https, names allowed") << true << true << true;
    }
    void names_only_over_https_and_when_allowed() {
        QFETCH(bool, https);
        QFETCH(bool, allowed);
        QFETCH(bool, sent);
        FakeConsole console;
        console.names = ClassNames();
        std::optional<TlsFiles> tls;
        if (https)
            tls = SchoolCertificate(allowed);
        QTemporaryDir dir;
        ServerOptions options = ServerUnderTest::Options(dir, 0, {}, tls);
        options.names = allowed; // over plain HTTP too
        RemoteService service(console, options);
        quint16 port = 0;
        QObject::connect(&service, &RemoteService::Listening, [&](const QStringList&, quint16 p) { port = p; });
        service.Start();
        QVERIFY(QTest::qWaitFor([&] { return port != 0; }, Long));
        // Paired and authenticated through a server made for it: the same devices' file.
        quint64 request = 0;
        QString secret;
        QObject::connect(&service, &RemoteService::PairingOpened, [&](const QString& s, const QString&) { secret = s; });
        QObject::connect(&service, &RemoteService::ApprovalAsked,
                         [&](quint64 r, const QString&, const QString&, const QString&) { request = r; });
        service.OpenPairing();
        QVERIFY(QTest::qWaitFor([&] { return !secret.isEmpty(); }, Long));
        const QString origin = QStringLiteral("%1://127.0.0.1:%2").arg(https ? "https" : "http").arg(port);
        const auto clientTls = https ? std::optional<QSslConfiguration>(TrustingClient(Fixture("certificate.pem")))
                                     : std::nullopt;
        PageClient page(origin, clientTls);
        QVERIFY(page.Open(port));
        page.Send({{"t", "pair"}, {"secret", secret}, {"name", "Phone"}});
        QVERIFY(QTest::qWaitFor([&] { return request != 0; }, Long));
        service.AnswerApproval(request, true);
        const auto paired = page.Next("paired");
        QVERIFY(paired);
        page.Authenticate(paired->value("device").toString(),
                          QByteArray::fromHex(paired->value("key").toString().toLatin1()));
        const auto snapshot = page.Next("snapshot");
        QVERIFY(snapshot);
        QCOMPARE(snapshot->contains("names"), sent);
        service.OnNamesChanged();
        service.OnFrame(TStateImage{}); // a later message, so that a names message would have come first
        const std::size_t seen = page.messages.size();
        QVERIFY(page.Next("state", seen - 1));
        QCOMPARE(page.Has("names"), sent);
        const bool nameSeen = std::any_of(page.messages.begin(), page.messages.end(), [](const QJsonObject& m) {
            return QJsonDocument(m).toJson().contains("Kowalska");
        });
        QCOMPARE(nameSeen, sent);
    }

    // A certificate or key that cannot be used: the remote says why and listens nowhere.
    void refuses_an_unusable_certificate_data() {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reason"); // a part of the text the teacher is shown
        const QString certificate = Fixture("certificate.pem");
        const QString key = Fixture("key.pem");
        QTest::newRow("no certificate file") << QStringLiteral("/nonexistent/school.pem") << key
                                             << QStringLiteral("/nonexistent/school.pem");
        QTest::newRow("no key file") << certificate << QStringLiteral("/nonexistent/school.key")
                                     << QStringLiteral("/nonexistent/school.key");
        QTest::newRow("key of another certificate") << certificate << Fixture("other-key.pem")
                                                    << QStringLiteral("key");
        QTest::newRow("a key where the certificate should be") << key << key << key;
        QTest::newRow("a certificate where the key should be") << certificate << certificate << certificate;
        QTest::newRow("certificate without key") << certificate << QString() << QStringLiteral("KeyFile");
    }
    void refuses_an_unusable_certificate() {
        QFETCH(QString, certificate);
        QFETCH(QString, key);
        QFETCH(QString, reason);
        FakeConsole console;
        QTemporaryDir dir;
        ServerOptions options = ServerUnderTest::Options(dir, 0, {}, TlsFiles{certificate, key, true});
        RemoteService service(console, options);
        const QSet<int> before = ListeningPorts();
        QString why;
        bool listening = false;
        QObject::connect(&service, &RemoteService::ListenFailed, [&](const QString& text) { why = text; });
        QObject::connect(&service, &RemoteService::Listening, [&] { listening = true; });
        service.Start();
        QVERIFY(QTest::qWaitFor([&] { return !why.isEmpty() || listening; }, Long));
        QVERIFY(!listening);
        QVERIFY2(why.contains(reason, Qt::CaseInsensitive), qPrintable(why));
        // Nothing of the key's own text is told.
        QVERIFY(!why.contains(QStringLiteral("PRIVATE")));
        QCOMPARE(ListeningPorts(), before);
    }

    // A client that connects and never finishes its handshake counts against the connections and is
    // dropped within the time to a complete request (the bound here is generous).
    void drops_a_stalled_handshake() {
        FakeConsole console;
        ServerUnderTest server(console, 0, {}, SchoolCertificate());
        QVERIFY(server.port != 0);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port);
        QVERIFY(socket.waitForConnected(Long));
        socket.write(QByteArray::fromHex("160301")); // the first bytes of a ClientHello, and no more
        int count = -1;
        QObject::connect(&server.service, &RemoteService::ConnectionCount, [&](int n) { count = n; });
        QVERIFY(QTest::qWaitFor([&] {
            server.service.CountConnections();
            QTest::qWait(20);
            return count == 1;
        }, Long));
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 30000));
        count = -1;
        server.service.CountConnections();
        QVERIFY(QTest::qWaitFor([&] { return count == 0; }, Long));
    }
};

QTEST_MAIN(TestRemoteTls)
#include "tst_remote_tls.moc"
