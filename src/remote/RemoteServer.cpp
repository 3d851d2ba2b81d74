#include "remote/RemoteServer.h"

#include "remote/HttpRequest.h"
#include "remote/HttpResponse.h"
#include "remote/HttpRoute.h"
#include "remote/RemoteCrypto.h"
#include "remote/RemoteLimits.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace sorvan::remote {

namespace {

// Close codes of our own (RFC 6455 leaves 4000-4999 to applications).
constexpr auto CloseRefused = QWebSocketProtocol::CloseCode(4003);
constexpr auto CloseRevoked = QWebSocketProtocol::CloseCode(4001);

QString AddressText(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

} // namespace

RemoteServer::RemoteServer(ServerOptions options, Mailbox& ui, RemoteServerEvents& events)
    : options_(std::move(options)), ui_(ui), events_(events) {
    sweep_.setInterval(SweepInterval);
    connect(&sweep_, &QTimer::timeout, this, &RemoteServer::Sweep);
}

RemoteServer::~RemoteServer() {
    // Every socket goes before the members their handlers use.
    for (auto& [id, c] : connections_) {
        if (c.tcp)
            c.tcp->disconnect(this);
        if (c.ws) {
            c.ws->disconnect(this);
            c.ws->abort();
            delete c.ws.data();
        }
        if (c.tcp) {
            c.tcp->abort();
            delete c.tcp.data();
        }
    }
    connections_.clear();
    delete wsServer_;
    delete tcpServer_;
}

template <typename Call> void RemoteServer::ToUi(Call call) {
    ui_.Post([events = &events_, call = std::move(call)] { call(*events); });
}

void RemoteServer::Start(const ConsoleSnapshot& snapshot) {
    snapshot_ = snapshot;
    devices_ = std::make_unique<PairedDevices>(options_.devicesPath);
    for (const StaticFile& file : StaticFiles) {
        QFile resource(QString::fromLatin1(file.resource.data(), qsizetype(file.resource.size())));
        if (resource.open(QIODevice::ReadOnly))
            files_[std::string(file.path)] = resource.readAll();
    }
    wsServer_ = new QWebSocketServer(QStringLiteral("Sorvan"), QWebSocketServer::NonSecureMode, this);
    wsServer_->setMaxPendingConnections(MaxConnections);
    wsServer_->setHandshakeTimeout(RequestTimeout);
    connect(wsServer_, &QWebSocketServer::newConnection, this, &RemoteServer::OnNewWebSocket);
    tcpServer_ = new QTcpServer(this);
    tcpServer_->setMaxPendingConnections(MaxConnections);
    connect(tcpServer_, &QTcpServer::newConnection, this, &RemoteServer::OnNewTcpConnection);
    if (!tcpServer_->listen(options_.bind, options_.port)) {
        ToUi([why = tcpServer_->errorString()](RemoteServerEvents& e) { e.OnListenFailed(why); });
        return;
    }
    const quint16 port = tcpServer_->serverPort();
    std::vector<std::string> literals;
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        const QString text = AddressText(address);
        literals.push_back(text.toStdString());
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(text);
    }
    if (!options_.bind.isEqual(QHostAddress::Any) && !options_.bind.isEqual(QHostAddress::AnyIPv4) &&
        !options_.bind.isEqual(QHostAddress::AnyIPv6))
        addresses = QStringList{AddressText(options_.bind)};
    allowedHosts_ = AllowedHosts(literals, options_.hostNames, port);
    sweep_.start();
    ToUi([addresses, port](RemoteServerEvents& e) { e.OnListening(addresses, port); });
}

void RemoteServer::OnNewTcpConnection() {
    while (QTcpSocket* tcp = tcpServer_->nextPendingConnection())
        Accept(tcp);
}

void RemoteServer::Accept(QTcpSocket* tcp) {
    const QHostAddress address = tcp->peerAddress();
    const auto fromHere = std::count_if(connections_.begin(), connections_.end(), [&](const auto& entry) {
        return Unauthenticated(entry.second) && entry.second.address.isEqual(address);
    });
    if (fromHere >= MaxUnauthenticatedPerAddress)
        Drop(OldestUnauthenticated(&address)->id);
    if (int(connections_.size()) >= MaxConnections) {
        Connection* oldest = OldestUnauthenticated(nullptr);
        if (!oldest) {
            tcp->abort();
            delete tcp;
            return;
        }
        Drop(oldest->id);
    }
    const quint64 id = nextId_++;
    Connection& c = connections_[id];
    c.id = id;
    c.tcp = tcp;
    c.address = address;
    c.peerPort = tcp->peerPort();
    c.since = Clock::now();
    // Qt reads no more from the system than one request head may hold.
    tcp->setReadBufferSize(qint64(MaxRequestHeadBytes));
    connect(tcp, &QObject::destroyed, this, [this, id] { connections_.erase(id); });
    connect(tcp, &QTcpSocket::readyRead, this, [this, id] { OnRequestBytes(id); });
    connect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
    if (tcp->bytesAvailable() > 0)
        OnRequestBytes(id);
}

void RemoteServer::OnRequestBytes(quint64 id) {
    Connection* c = Find(id);
    if (!c || c->stage != Stage::Request || !c->tcp)
        return;
    // Peeked, not read: an upgrade hands the request to the WebSocket server whole.
    const QByteArray bytes = c->tcp->peek(qint64(MaxRequestHeadBytes));
    const RequestRead read = ReadHttpRequest(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.verdict == RequestVerdict::Incomplete)
        return;
    const Route route = RouteRequest(read, allowedHosts_);
    QTcpSocket* tcp = c->tcp;
    tcp->disconnect(this);
    connect(tcp, &QObject::destroyed, this, [this, id] { connections_.erase(id); });
    if (route.kind == RouteKind::Upgrade) {
        // The WebSocket takes the socket over, and deletes it in its own time.
        disconnect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
        c->stage = Stage::Handshake;
        wsServer_->handleConnection(tcp);
        return;
    }
    c->stage = Stage::Closing;
    if (route.kind == RouteKind::Serve) {
        const auto file = files_.find(std::string(route.file->path));
        const QByteArray body = file == files_.end() ? QByteArray() : file->second;
        tcp->write(HttpResponseBytes(file == files_.end() ? 404 : 200, read.request.host, route.file->contentType, body));
    } else {
        tcp->write(HttpResponseBytes(route.status, {}));
    }
    tcp->disconnectFromHost();
}

void RemoteServer::OnNewWebSocket() {
    while (QWebSocket* ws = wsServer_->nextPendingConnection()) {
        // Before the event loop runs again, so before the first frame is read.
        ws->setMaxAllowedIncomingFrameSize(quint64(MaxWebSocketMessageBytes));
        ws->setMaxAllowedIncomingMessageSize(quint64(MaxWebSocketMessageBytes));
        ws->setParent(this);
        const auto found = std::find_if(connections_.begin(), connections_.end(), [&](const auto& entry) {
            return entry.second.stage == Stage::Handshake && entry.second.address.isEqual(ws->peerAddress()) &&
                   entry.second.peerPort == ws->peerPort();
        });
        if (found == connections_.end()) {
            ws->abort();
            ws->deleteLater();
            continue;
        }
        Connection& c = found->second;
        const quint64 id = c.id;
        c.stage = Stage::Session;
        c.ws = ws;
        c.since = c.heard = c.pinged = Clock::now();
        c.nonce = RandomBytes(16);
        connect(ws, &QWebSocket::textMessageReceived, this,
                [this, id](const QString& text) { OnMessage(id, text.toUtf8()); });
        connect(ws, &QWebSocket::binaryMessageReceived, this, [this, id] { Drop(id); });
        connect(ws, &QWebSocket::pong, this, [this, id] {
            if (Connection* c = Find(id))
                c->heard = Clock::now();
        });
        connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
        Send(c, HelloText(c.nonce, snapshot_.texts));
    }
}

void RemoteServer::OnMessage(quint64 id, const QByteArray& text) {
    Connection* c = Find(id);
    if (!c || !c->ws)
        return;
    c->heard = Clock::now();
    const PageMessage message = ReadPageMessage(text);
    if (const auto* want = std::get_if<WantRequest>(&message)) {
        if (!c->authenticated)
            return Drop(id);
        return OnWant(*c, *want);
    }
    if (c->authenticated || c->awaitingApproval)
        return; // nothing else is asked of a session once it is known
    if (const auto* pair = std::get_if<PairRequest>(&message))
        return OnPair(*c, *pair);
    if (const auto* auth = std::get_if<AuthRequest>(&message))
        return OnAuth(*c, *auth);
    Drop(id);
}

void RemoteServer::OnPair(Connection& c, const PairRequest& pair) {
    const auto now = Clock::now();
    const Pairing::Outcome outcome =
        pair.secret.isEmpty() ? pairing_.TryCode(pair.code, now) : pairing_.TrySecret(pair.secret, now);
    if (outcome != Pairing::Outcome::Accepted || int(devices_->All().size()) >= MaxPairedDevices) {
        Send(c, PairRefusedText());
        return;
    }
    c.awaitingApproval = true;
    c.pairName = pair.name.isEmpty() ? tr("Unnamed device") : pair.name;
    const QString check = NewCheckCode();
    Send(c, CheckText(check));
    const QString name = c.pairName;
    ToUi([request = c.id, name, address = AddressText(c.address), check](RemoteServerEvents& e) {
        e.OnApprovalAsked(request, name, address, check);
    });
}

void RemoteServer::AnswerApproval(quint64 request, bool allow) {
    Connection* c = Find(request);
    if (!c || !c->awaitingApproval || !c->ws)
        return;
    c->awaitingApproval = false;
    if (!allow || int(devices_->All().size()) >= MaxPairedDevices) {
        Send(*c, PairRefusedText());
        c->ws->close(CloseRefused);
        return;
    }
    const QByteArray key = RandomBytes(32);
    PairedDevice device;
    device.id = QString::fromLatin1(RandomBytes(8).toHex());
    device.verifier = Sha256(key);
    device.name = c->pairName;
    device.paired = device.lastUse = QDateTime::currentDateTimeUtc();
    const auto failure = devices_->Add(device);
    Q_UNUSED(failure); // the device works for this run even when the file could not be written
    Send(*c, PairedText(device.id, key));
    c->since = Clock::now(); // its time to authenticate starts now, however long the teacher took
    ToUi([name = device.name](RemoteServerEvents& e) { e.OnPaired(name); });
    TellDevices();
}

void RemoteServer::OnAuth(Connection& c, const AuthRequest& auth) {
    const PairedDevice* device = devices_->Find(auth.device);
    if (!device || !SameSecret(HmacSha256(device->verifier, AuthMessage(c.nonce)), auth.mac)) {
        Send(c, AuthRefusedText());
        if (c.ws)
            c.ws->close(CloseRefused);
        return;
    }
    c.authenticated = true;
    c.device = device->id;
    c.verifier = device->verifier;
    c.counter = 0;
    devices_->Touch(device->id, QDateTime::currentDateTimeUtc());
    Send(c, SnapshotText(snapshot_));
}

void RemoteServer::OnWant(Connection& c, const WantRequest& want) {
    const bool genuine = SameSecret(HmacSha256(c.verifier, WantMessage(c.nonce, want.counter, want.wish)), want.mac);
    // The counter rises by one each wish: a recorded wish sent again is refused.
    if (!genuine || want.counter != c.counter + 1) {
        Send(c, AnswerText(WishId(want.wish), WishAnswer::Refused));
        return;
    }
    c.counter = want.counter;
    const auto wish = ReadWish(want.wish);
    if (!wish || !TakeWishToken(c.device)) {
        Send(c, AnswerText(WishId(want.wish), WishAnswer::Refused));
        return;
    }
    ToUi([session = c.id, wish = *wish](RemoteServerEvents& e) { e.OnWish(session, wish); });
}

bool RemoteServer::TakeWishToken(const QString& device) {
    const auto now = Clock::now();
    auto [entry, added] = buckets_.try_emplace(device, Bucket{double(WishBurst), now});
    Bucket& bucket = entry->second;
    const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
    bucket.tokens = std::min(double(WishBurst), bucket.tokens + seconds * WishesPerSecond);
    bucket.filled = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

void RemoteServer::Answer(quint64 session, qint64 wishId, WishAnswer answer) {
    if (Connection* c = Find(session); c && c->authenticated)
        Send(*c, AnswerText(wishId, answer));
}

void RemoteServer::Publish(const ConsoleSnapshot& snapshot, SnapshotPart part) {
    snapshot_ = snapshot;
    const QByteArray text = part == SnapshotPart::State    ? StateText(snapshot_)
                            : part == SnapshotPart::Setups ? SetupsText(snapshot_)
                            : part == SnapshotPart::Names  ? NamesText(snapshot_)
                                                           : TextsText(snapshot_);
    std::vector<quint64> ids;
    for (const auto& [id, c] : connections_)
        if (c.authenticated)
            ids.push_back(id);
    for (quint64 id : ids)
        if (Connection* c = Find(id))
            Send(*c, text);
}

void RemoteServer::Send(Connection& c, const QByteArray& text) {
    if (!c.ws)
        return;
    // A peer that does not read is not given more memory.
    if (c.ws->bytesToWrite() > MaxUnsentBytes)
        return Drop(c.id);
    c.ws->sendTextMessage(QString::fromUtf8(text));
}

void RemoteServer::OpenPairing() {
    const Pairing::Opened opened = pairing_.Open(Clock::now());
    ToUi([opened](RemoteServerEvents& e) { e.OnPairingOpened(opened.secret, opened.code); });
}

void RemoteServer::ClosePairing() {
    pairing_.Close();
}

void RemoteServer::ListDevices() {
    TellDevices();
}

void RemoteServer::TellDevices() {
    std::vector<PairedDevice> devices = devices_ ? devices_->All() : std::vector<PairedDevice>{};
    for (auto& device : devices)
        device.verifier.clear();
    ToUi([devices](RemoteServerEvents& e) { e.OnDevices(devices); });
}

void RemoteServer::Revoke(const QString& device) {
    if (!devices_)
        return;
    devices_->Remove(device);
    buckets_.erase(device);
    std::vector<quint64> ids;
    for (const auto& [id, c] : connections_)
        if (c.device == device)
            ids.push_back(id);
    for (quint64 id : ids) {
        Connection* c = Find(id);
        c->authenticated = false;
        c->device.clear();
        c->verifier.clear();
        if (c->ws)
            c->ws->close(CloseRevoked);
    }
    TellDevices();
}

void RemoteServer::ForgetAll() {
    if (!devices_)
        return;
    std::vector<QString> ids;
    for (const auto& device : devices_->All())
        ids.push_back(device.id);
    for (const QString& id : ids)
        Revoke(id);
    devices_->RemoveAll();
    TellDevices();
}

void RemoteServer::Sweep() {
    const auto now = Clock::now();
    std::vector<quint64> late;
    for (auto& [id, c] : connections_) {
        if (c.stage != Stage::Session) {
            if (now - c.since > RequestTimeout)
                late.push_back(id);
        } else if (c.awaitingApproval) {
            if (now - c.since > PairingLifetime)
                late.push_back(id);
        } else if (!c.authenticated && now - c.since > AuthenticationTimeout) {
            late.push_back(id);
        } else if (now - c.heard > IdleClose) {
            late.push_back(id);
        } else if (now - c.heard > PingInterval && now - c.pinged > PingInterval && c.ws) {
            c.pinged = now;
            c.ws->ping();
        }
    }
    for (quint64 id : late)
        Drop(id);
}

void RemoteServer::Drop(quint64 id) {
    const auto found = connections_.find(id);
    if (found == connections_.end())
        return;
    const QPointer<QTcpSocket> tcp = found->second.tcp;
    const QPointer<QWebSocket> ws = found->second.ws;
    connections_.erase(found);
    if (ws) {
        ws->disconnect(this);
        ws->abort();
        ws->deleteLater();
    }
    if (tcp) {
        tcp->disconnect(this);
        tcp->abort();
        tcp->deleteLater();
    }
}

RemoteServer::Connection* RemoteServer::Find(quint64 id) {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : &found->second;
}

RemoteServer::Connection* RemoteServer::OldestUnauthenticated(const QHostAddress* from) {
    for (auto& [id, c] : connections_)
        if (Unauthenticated(c) && (!from || c.address.isEqual(*from)))
            return &c;
    return nullptr;
}

} // namespace sorvan::remote
