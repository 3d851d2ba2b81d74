/*
 * Accepts connections over plain TCP or TLS, tracks each by a number in connections_, and removes
 * those that exceed a bound or a time limit. Start prepares the files, devices and WebSocket
 * server and leads to Listen, at once or after the certificate's self-check; success and failure
 * both reach the UI through ToUi. Each accepted socket passes through Admit, at the start of its
 * handshake under TLS, and then goes to ReadRequest. Sweep and the TLS error handler end a
 * connection through Drop, which takes its entry out before touching its sockets.
 */
#include "remote/RemoteServer.h"

#include "remote/HttpRoute.h"
#include "remote/RemoteLimits.h"
#include "remote/RemoteServerParts.h"
#include "remote/RemoteTls.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace sorvan::remote {

RemoteServer::RemoteServer(ServerOptions options, Mailbox& ui, RemoteServerEvents& events)
    : options_(std::move(options)), ui_(ui), events_(events) {
    sweep_.setInterval(SweepInterval);
    connect(&sweep_, &QTimer::timeout, this, &RemoteServer::Sweep);
}

RemoteServer::~RemoteServer() {
    // Every socket goes before the members their handlers use.
    if (tcpServer_)
        tcpServer_->disconnect(this);
    // Handlers are cut off first, because deleting a socket would otherwise run the destroyed
    // handler from Admit, which erases from connections_ in the middle of this loop. c.tcp is
    // tested again after the WebSocket is gone, as that may have taken the socket with it.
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
    delete tlsCheck_;
    delete wsServer_;
    delete tcpServer_;
}

void RemoteServer::Start(const ConsoleSnapshot& snapshot) {
    snapshot_ = snapshot;
    devices_ = std::make_unique<PairedDevices>(options_.devicesPath);
    for (const StaticFile& file : StaticFiles) {
        QFile resource(QString::fromLatin1(file.resource.data(), qsizetype(file.resource.size())));
        if (resource.open(QIODevice::ReadOnly))
            files_[std::string(file.path)] = resource.readAll();
    }
    // The server on the port deals with TLS itself, so this one runs in plain mode and is not told
    // to listen here.
    wsServer_ = new QWebSocketServer(QStringLiteral("Sorvan"), QWebSocketServer::NonSecureMode, this);
    wsServer_->setMaxPendingConnections(MaxConnections);
    wsServer_->setHandshakeTimeout(RequestTimeout);
    connect(wsServer_, &QWebSocketServer::newConnection, this, &RemoteServer::OnNewWebSocket);
    // Naming just one of the two files still leads to the HTTPS path, not to plain HTTP.
    if (options_.certificateFile.isEmpty() && options_.keyFile.isEmpty())
        return Listen(std::nullopt, QString());
    // An administrator who named a certificate wants HTTPS: without it the remote does not start at all.
    const TlsIdentityRead identity = ReadTlsIdentity(options_.certificateFile, options_.keyFile);
    if (!identity.configuration)
        return Fail(identity.failure);
    tlsCheck_ = new TlsSelfCheck(this);
    connect(tlsCheck_, &TlsSelfCheck::Done, this,
            [this, tls = *identity.configuration, note = identity.warning](const QString& failure) {
                // The check is still emitting the signal that called this, so it cannot be deleted
                // on the spot.
                tlsCheck_->deleteLater();
                tlsCheck_ = nullptr;
                if (failure.isEmpty())
                    Listen(tls, note);
                else
                    Fail(failure);
            });
    tlsCheck_->Start(*identity.configuration);
}

void RemoteServer::Fail(const QString& why) {
    ToUi([why](RemoteServerEvents& e) { e.OnListenFailed(why); });
}

void RemoteServer::Listen(const std::optional<QSslConfiguration>& tls, const QString& note) {
    if (tls) {
        auto* server = new QSslServer(this);
        server->setSslConfiguration(*tls);
        server->setHandshakeTimeout(int(std::chrono::milliseconds(RequestTimeout).count()));
        // A socket counts against the bounds from its first byte of handshake, not once it is encrypted.
        connect(server, &QSslServer::startedEncryptionHandshake, this, &RemoteServer::OnTlsStarted);
        connect(server, &QSslServer::errorOccurred, this, [this](QSslSocket* socket, QAbstractSocket::SocketError) {
            if (Connection* c = FindSocket(socket))
                Drop(c->id);
        });
        // A TLS server queues a socket once it is encrypted, and tells of it only by this signal.
        connect(server, &QTcpServer::pendingConnectionAvailable, this, &RemoteServer::OnNewTcpConnection);
        tcpServer_ = server;
        transport_ = Transport::Https;
    } else {
        tcpServer_ = new QTcpServer(this);
        connect(tcpServer_, &QTcpServer::newConnection, this, &RemoteServer::OnNewTcpConnection);
    }
    tcpServer_->setMaxPendingConnections(MaxConnections);
    if (!tcpServer_->listen(options_.bind, options_.port))
        return Fail(tcpServer_->errorString());
    // Read back from the server, as a requested port of 0 lets the system choose one.
    const quint16 port = tcpServer_->serverPort();
    std::vector<std::string> literals;
    QStringList addresses;
    // Two lists come from one walk: literals takes each address, loopback and IPv6 included, for
    // the hosts a request may name; addresses takes only IPv4 ones outside loopback, for the UI.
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
    ToUi([addresses, port, secure = transport_ == Transport::Https, note](RemoteServerEvents& e) {
        e.OnListening(addresses, port, secure, note);
    });
}

void RemoteServer::OnNewTcpConnection() {
    // One signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* tcp = tcpServer_->nextPendingConnection()) {
        if (transport_ == Transport::Https) {
            // Admitted when its handshake began; a socket dropped since is gone already.
            if (Connection* c = FindSocket(tcp))
                ReadRequest(c->id);
        } else if (const auto id = Admit(tcp, Stage::Request)) {
            ReadRequest(*id);
        }
    }
}

void RemoteServer::OnTlsStarted(QSslSocket* tcp) {
    static_cast<void>(Admit(tcp, Stage::Tls));
}

std::optional<quint64> RemoteServer::Admit(QTcpSocket* tcp, Stage stage) {
    const QHostAddress address = tcp->peerAddress();
    const auto fromHere = std::count_if(connections_.begin(), connections_.end(), [&](const auto& entry) {
        return Unauthenticated(entry.second) && entry.second.address.isEqual(address);
    });
    // At least eight entries match, so OldestUnauthenticated has one to return here. With eight
    // waiting from one address, a ninth drops the oldest and takes its place.
    if (fromHere >= MaxUnauthenticatedPerAddress)
        Drop(OldestUnauthenticated(&address)->id);
    // When the server is full, an unauthenticated connection from any address gives way;
    // authenticated ones keep their places, and if there is none to drop the newcomer is turned
    // away.
    if (int(connections_.size()) >= MaxConnections) {
        Connection* oldest = OldestUnauthenticated(nullptr);
        if (!oldest) {
            // Later, not now: a TLS server still starts this socket's handshake after telling of it.
            tcp->abort();
            tcp->deleteLater();
            return std::nullopt;
        }
        Drop(oldest->id);
    }
    const quint64 id = nextId_++;
    Connection& c = connections_[id];
    c.id = id;
    c.stage = stage;
    c.tcp = tcp;
    c.address = address;
    c.peerPort = tcp->peerPort();
    c.since = Clock::now();
    // Qt reads no more from the system than one request head may hold.
    tcp->setReadBufferSize(qint64(MaxRequestHeadBytes));
    // Clears the entry when the socket goes by itself; Drop disconnects this handler and erases
    // the entry on its own.
    connect(tcp, &QObject::destroyed, this, [this, id] { connections_.erase(id); });
    connect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
    return id;
}

void RemoteServer::Sweep() {
    const auto now = Clock::now();
    // Ids are collected first because Drop erases from connections_, which must not happen during
    // the loop.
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
            // Both times must be past 15 s, or each sweep would ping again: a silent peer is
            // pinged after about 15 and 30 s and dropped once past 45 s.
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
    // Copied out before the erase destroys the entry. Since the entry is gone by the time abort
    // runs, a late lookup by id finds nothing, and the QPointers turn null if one socket's end
    // takes the other along.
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

RemoteServer::Connection* RemoteServer::FindSocket(const QTcpSocket* tcp) {
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [&](const auto& entry) { return entry.second.tcp == tcp; });
    return found == connections_.end() ? nullptr : &found->second;
}

RemoteServer::Connection* RemoteServer::OldestUnauthenticated(const QHostAddress* from) {
    // The first match is taken as the oldest, which holds as long as connections_ is walked in id
    // order, since nextId_ only grows.
    for (auto& [id, c] : connections_)
        if (Unauthenticated(c) && (!from || c.address.isEqual(*from)))
            return &c;
    return nullptr;
}

} // namespace sorvan::remote
