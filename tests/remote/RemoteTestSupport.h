// Plain Qt clients for the remote's server on 127.0.0.1, a console stand-in, and the server under test
// with its own paired devices' file.
#pragma once

#include "Timeouts.h"
#include "remote/RemoteCrypto.h"
#include "remote/RemoteLimits.h"
#include "remote/RemoteMessages.h"
#include "remote/RemoteService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <vector>

namespace sorvan::test {

using namespace sorvan::remote;

// A console whose lamps a test sets; the keys pressed are recorded.
struct FakeConsole : RemoteConsole {
    // Starts as an image with all lamps off; a test sets it to nullopt for a console that has no
    // image.
    std::optional<TStateImage> image = TStateImage{};
    bool down = false;
    std::vector<int> pressed;
    QStringList setups{QStringLiteral("Pairs")};
    QStringList applied;
    bool busy = false;
    std::optional<QStringList> names;

    std::optional<TStateImage> CurrentImage() const override { return image; }
    bool LinkDown() const override { return down; }
    // Records the key but changes no lamp; a test that wants the lamp to follow sets the image
    // itself.
    void PressKey(int key) override { pressed.push_back(key); }
    QStringList SetupNames() const override { return setups; }
    // An unknown name is refused and leaves no record. Applying does not set busy, so a test of a
    // running setup has to set it.
    bool ApplySetup(const QString& name) override {
        if (!setups.contains(name))
            return false;
        applied.append(name);
        return true;
    }
    bool SetupBusy() const override { return busy; }
    void CancelSetup() override { busy = false; }
    std::optional<QStringList> SeatNames() const override { return names; }
};

// A request written whole on a plain socket; the status of the answer (0: none), once the server closed.
inline int StatusOf(quint16 port, const QByteArray& request, QByteArray* answer = nullptr) {
    // Gives -1 when no connection was made, 0 when the bytes received do not begin as an HTTP/1.1
    // answer, and otherwise the status code.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(Long))
        return -1;
    socket.write(request);
    QByteArray bytes;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { bytes += socket.readAll(); });
    // The end of the answer is taken from the server closing the connection, not from its headers.
    // If the server keeps it open, the wait runs out and whatever arrived is used.
    static_cast<void>(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, Long));
    bytes += socket.readAll();
    if (answer)
        *answer = bytes;
    if (!bytes.startsWith("HTTP/1.1 "))
        return 0;
    // "HTTP/1.1 " is 9 characters long, so in "HTTP/1.1 404 Not Found" the code is the three
    // characters from index 9.
    return bytes.mid(9, 3).toInt();
}

// The TCP ports this process listens on, from the kernel's table and this process's own descriptors.
inline QSet<int> ListeningPorts() {
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        // The link reads "socket:[12345]", but symLinkTarget puts a folder in front of it, so the
        // text is searched for and not compared from its start. Cutting at "[" and dropping the
        // last character leaves the inode, 12345.
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.contains(QStringLiteral("socket:[")))
            inodes.insert(target.section('[', 1).chopped(1).toLatin1());
    }
    QSet<int> ports;
    for (const QString& table : {QStringLiteral("/proc/self/net/tcp"), QStringLiteral("/proc/self/net/tcp6")}) {
        QFile file(table);
        // A table that cannot be opened is skipped, as on a kernel without IPv6.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The first line holds the column titles.
        for (const QByteArray& line : file.readAll().split('\n').mid(1)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // Field 1 is the local address, field 3 the state, where 0A means listening, and field
            // 9 the inode that ties the row to this process. The port is hexadecimal:
            // "0100007F:1F90" gives 8080. The size check also drops the empty last line.
            if (fields.size() > 9 && fields[3] == "0A" && inodes.contains(fields[9]))
                ports.insert(fields[1].split(':').last().toInt(nullptr, 16));
        }
    }
    return ports;
}

// A page as a plain WebSocket client; with tls, over wss trusting that configuration's certificates.
class PageClient {
public:
    explicit PageClient(const QString& origin, std::optional<QSslConfiguration> tls = std::nullopt)
        : ws_(origin), tls_(std::move(tls)) {
        // Tests the member, since the parameter has already been moved from.
        if (tls_)
            ws_.setSslConfiguration(*tls_);
        QObject::connect(&ws_, &QWebSocket::textMessageReceived, [this](const QString& text) {
            messages.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
        });
    }
    // Connects and waits for the hello with its nonce.
    bool Open(quint16 port) {
        ws_.open(QUrl(QStringLiteral("%1://127.0.0.1:%2/ws").arg(tls_ ? "wss" : "ws").arg(port)));
        // A refused connection ends the wait as well; the search for the hello then finds the
        // socket closed and gives up.
        if (!QTest::qWaitFor([&] { return Open() || Closed(); }, Long) || !Next("hello"))
            return false;
        // The nonce is read from the very first message, so the hello has to come before anything
        // else. It must be 32 hex digits, 16 bytes; later MACs are computed over it.
        nonce_ = QByteArray::fromHex(messages.front().value("nonce").toString().toLatin1());
        return nonce_.size() == 16;
    }
    void Send(const QJsonObject& object) {
        ws_.sendTextMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    void SendRaw(const QString& text) { ws_.sendTextMessage(text); }
    // The first message of this type from index from on, waited for.
    std::optional<QJsonObject> Next(const QString& type, std::size_t from = 0) {
        // Messages are kept after being found, so a second call from index 0 returns the same one
        // again. To wait for a new message, note messages.size() before the action and pass it as
        // from.
        std::optional<QJsonObject> found;
        static_cast<void>(QTest::qWaitFor([&] {
            for (std::size_t i = from; i < messages.size(); ++i)
                if (messages[i].value("t").toString() == type) {
                    found = messages[i];
                    return true;
                }
            // A closed socket ends the wait early, but after the search, so a message that came
            // before the close is still found.
            return Closed();
        }, Long));
        return found;
    }
    bool Open() const { return ws_.state() == QAbstractSocket::ConnectedState; }
    bool Closed() const { return ws_.state() == QAbstractSocket::UnconnectedState; }
    bool WaitClosed() {
        return QTest::qWaitFor([&] { return ws_.state() == QAbstractSocket::UnconnectedState; }, Long);
    }
    QWebSocketProtocol::CloseCode CloseCode() const { return ws_.closeCode(); }
    // Looks at what has already arrived and does not wait, which suits checks that something was
    // not sent.
    bool Has(const QString& type) const {
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.value("t") == type; });
    }

    // Call it after Open, which stores the nonce. The key itself is not sent: its SHA-256 becomes
    // the HMAC key that proves possession here and signs every later wish. The counter restarts,
    // so the first wish carries 1.
    void Authenticate(const QString& device, const QByteArray& key) {
        verifier_ = Sha256(key);
        counter_ = 0;
        Send({{"t", "auth"}, {"device", device},
              {"mac", QString::fromLatin1(HmacSha256(verifier_, AuthMessage(nonce_)).toHex())}});
    }
    // A wish with the next counter; returns the message sent, for a replay.
    QString Want(const QJsonObject& wish) {
        // The wish is serialised once, and the same bytes are both signed and sent as the string
        // "w"; a second serialisation might differ and spoil the MAC.
        const QByteArray text = QJsonDocument(wish).toJson(QJsonDocument::Compact);
        ++counter_;
        const QString message = QString::fromUtf8(QJsonDocument(QJsonObject{
            {"t", "want"}, {"n", double(counter_)}, {"w", QString::fromUtf8(text)},
            {"mac", QString::fromLatin1(HmacSha256(verifier_, WantMessage(nonce_, counter_, text)).toHex())},
        }).toJson(QJsonDocument::Compact));
        ws_.sendTextMessage(message);
        // Passing this text to SendRaw repeats the same counter and MAC.
        return message;
    }
    // The answer to wish id, waited for: "sent", "already", "link-down", "refused"; empty when none came.
    QString AnswerTo(qint64 id) {
        // Searches all messages, including those received before the call, and the last match
        // wins. A test should therefore give each wish its own id, or an old answer is returned at
        // once.
        QString answer;
        static_cast<void>(QTest::qWaitFor([&] {
            for (const auto& m : messages)
                if (m.value("t") == "answer" && qint64(m.value("id").toDouble()) == id)
                    answer = m.value("r").toString();
            return !answer.isEmpty() || Closed();
        }, Long));
        return answer;
    }

    std::vector<QJsonObject> messages;
    QWebSocket& Socket() { return ws_; }

private:
    QWebSocket ws_;
    std::optional<QSslConfiguration> tls_;
    QByteArray nonce_;
    QByteArray verifier_;
    qint64 counter_ = 0;
};

// A device's credentials, as the page keeps them.
struct DeviceKey {
    QString device;
    QByteArray key;
};

// The server's HTTPS as the administrator sets it: the certificate and key files, and names allowed.
struct TlsFiles {
    QString certificate;
    QString key;
    bool names = false;
};

// A client's TLS that trusts exactly the test's own certificate.
inline QSslConfiguration TrustingClient(const QString& certificateFile) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the default list of authorities, so a certificate from a public one would not be
    // accepted here.
    configuration.setCaCertificates(QSslCertificate::fromPath(certificateFile));
    return configuration;
}

// The server on 127.0.0.1 with a console and a devices' file of its own.
struct ServerUnderTest {
    explicit ServerUnderTest(RemoteConsole& console, quint16 fixedPort = 0, std::vector<std::string> names = {},
                             std::optional<TlsFiles> tlsFiles = std::nullopt)
        : service(console, Options(dir, fixedPort, std::move(names), tlsFiles)), tls(tlsFiles) {
        // The signals are connected before Start, so that an early announcement is not missed. The
        // port comes from the signal, which also covers a fixedPort of 0.
        QObject::connect(&service, &RemoteService::Listening, [this](const QStringList&, quint16 p) { port = p; });
        QObject::connect(&service, &RemoteService::PairingOpened,
                         [this](const QString& s, const QString& c) { secret = s, code = c; });
        QObject::connect(&service, &RemoteService::ApprovalAsked,
                         [this](quint64 r, const QString& n, const QString&, const QString& c) {
                             request = r, askedName = n, check = c;
                         });
        service.Start();
        // A constructor cannot report failure: when the server does not listen in time, port stays
        // 0 and a test can check for that.
        static_cast<void>(QTest::qWaitFor([&] { return port != 0; }, Long));
    }
    // Static, because it runs while service is still being constructed and may use only what it is
    // passed.
    static ServerOptions Options(const QTemporaryDir& dir, quint16 port, std::vector<std::string> names,
                                 const std::optional<TlsFiles>& tls) {
        ServerOptions options;
        if (tls) {
            options.certificateFile = tls->certificate;
            options.keyFile = tls->key;
            options.names = tls->names;
        }
        options.port = port;
        options.hostNames = std::move(names);
        options.bind = QHostAddress::LocalHost;
        options.devicesPath = dir.filePath("remote-devices.json");
        return options;
    }
    QString Origin() const { return QStringLiteral("%1://127.0.0.1:%2").arg(tls ? "https" : "http").arg(port); }
    std::optional<QSslConfiguration> ClientTls() const {
        return tls ? std::optional<QSslConfiguration>(TrustingClient(tls->certificate)) : std::nullopt;
    }

    bool OpenPairing() {
        // Cleared first, so the wait ends with the secret of this pairing and not with that of an
        // earlier one.
        secret.clear();
        service.OpenPairing();
        return QTest::qWaitFor([&] { return !secret.isEmpty(); }, Long);
    }
    // Pairs a new device through the secret, approved at the console; the page's credentials.
    std::optional<DeviceKey> Pair(const QString& name = QStringLiteral("Phone")) {
        if (!OpenPairing())
            return std::nullopt;
        PageClient page(Origin(), ClientTls());
        if (!page.Open(port))
            return std::nullopt;
        // Reset before the request goes out, so that the wait below ends with this device's
        // request and its check code.
        request = 0;
        page.Send({{"t", "pair"}, {"secret", secret}, {"name", name}});
        const auto checkShown = page.Next("check");
        // The order matters: check is set together with request, so it can be compared only after
        // the wait. The page and the console must show the same code before the approval is given.
        if (!checkShown || !QTest::qWaitFor([&] { return request != 0; }, Long) ||
            checkShown->value("code").toString() != check)
            return std::nullopt;
        service.AnswerApproval(request, true);
        const auto paired = page.Next("paired");
        if (!paired)
            return std::nullopt;
        return DeviceKey{paired->value("device").toString(),
                         QByteArray::fromHex(paired->value("key").toString().toLatin1())};
    }
    // A page authenticated as device, its snapshot received.
    std::unique_ptr<PageClient> Authenticated(const DeviceKey& key) {
        // Held by pointer, since the client's message handler captures its this and the object
        // must stay where it was built.
        auto page = std::make_unique<PageClient>(Origin(), ClientTls());
        if (!page->Open(port))
            return nullptr;
        page->Authenticate(key.device, key.key);
        // The snapshot is the sign that the authentication was accepted; without one the caller
        // gets a null pointer.
        if (!page->Next("snapshot"))
            return nullptr;
        return page;
    }

    // Must stay declared before service: members are constructed in this order and the service's
    // options take their file path from the folder. It also outlives the service on destruction.
    QTemporaryDir dir;
    RemoteService service;
    std::optional<TlsFiles> tls;
    quint16 port = 0;
    QString secret, code, askedName, check;
    quint64 request = 0;
};

} // namespace sorvan::test
