// The remote's server, on the remote thread: the listening socket (plain, or TLS with the school's
// certificate), the HTTP front, the WebSocket server and every socket, pairing and authentication, under
// the bounds of RemoteLimits.h. Its parts: RemoteServer.cpp (listening, admitting, the bounds in time),
// RemoteServerHttp.cpp (the front), RemoteServerSession.cpp (the WebSocket side). It reaches the UI
// thread only by posting through that thread's mailbox, and is reached only through its own (Inbox);
// neither side waits for the other. docs/threads.md has the rules.
#pragma once

#include "link/Mailbox.h"
#include "remote/Pairing.h"
#include "remote/PairedDevices.h"
#include "remote/RemoteMessages.h"
#include "remote/RemoteServerEvents.h"
#include "remote/Transport.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSslSocket;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace sorvan::remote {

class TlsSelfCheck;

struct ServerOptions {
    quint16 port = 0;                        // 0: any free port (tests)
    QHostAddress bind = QHostAddress::Any;
    std::vector<std::string> hostNames;     // names an administrator gave this PC
    QString devicesPath;                    // the paired devices' file
    // Either set: HTTPS only, with this certificate and key (PEM); the server does not start without them.
    QString certificateFile;
    QString keyFile;
    // The class's names to authenticated pages; honoured only over HTTPS.
    bool names = false;
};

// Which part of the snapshot changed.
enum class SnapshotPart { State, Setups, Names, Texts };

class RemoteServer final : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    // Made on any thread, then moved to the remote thread before Start. ui: the UI thread's mailbox,
    // through which events are called.
    RemoteServer(ServerOptions options, Mailbox& ui, RemoteServerEvents& events);
    ~RemoteServer() override;

    // Calls onto the remote thread go through here.
    Mailbox& Inbox() { return inbox_; }

    // Remote thread.
    void Start(const ConsoleSnapshot& snapshot);
    void Publish(const ConsoleSnapshot& snapshot, SnapshotPart part);
    void Answer(quint64 session, qint64 wishId, WishAnswer answer);
    void OpenPairing();
    void ClosePairing();
    void AnswerApproval(quint64 request, bool allow);
    void ListDevices();
    void Revoke(const QString& device);
    void ForgetAll();
    // Connections held now: for tests of the limits.
    int ConnectionCount() const { return int(connections_.size()); }

private:
    // Tls: the TLS handshake, which counts towards the time to a complete request.
    enum class Stage { Tls, Request, Closing, Handshake, Session };
    struct Connection {
        quint64 id = 0;
        Stage stage = Stage::Request;
        QPointer<QTcpSocket> tcp;
        QPointer<QWebSocket> ws;
        QHostAddress address;
        quint16 peerPort = 0;
        Clock::time_point since;
        // A WebSocket's session.
        QByteArray nonce;
        bool authenticated = false;
        bool awaitingApproval = false;
        QString pairName; // the name a page gave with its pairing
        QString device;
        QByteArray verifier;
        qint64 counter = 0;
        Clock::time_point heard;
        Clock::time_point pinged;
    };
    struct Bucket {
        double tokens = 0;
        Clock::time_point filled;
    };

    void Listen(const std::optional<QSslConfiguration>& tls, const QString& note);
    void Fail(const QString& why);
    void OnNewTcpConnection();
    void OnTlsStarted(QSslSocket* tcp);
    // Takes a socket in under the bounds on connections, dropping the oldest unauthenticated ones to
    // make room; nothing when there is none.
    std::optional<quint64> Admit(QTcpSocket* tcp, Stage stage);
    void ReadRequest(quint64 id);
    void OnRequestBytes(quint64 id);
    void OnNewWebSocket();
    void OnMessage(quint64 id, const QByteArray& text);
    void OnPair(Connection& c, const PairRequest& pair);
    void OnAuth(Connection& c, const AuthRequest& auth);
    void OnWant(Connection& c, const WantRequest& want);
    bool TakeWishToken(const QString& device);
    void Send(Connection& c, const QByteArray& text);
    void Sweep();
    void Drop(quint64 id);
    Connection* Find(quint64 id);
    Connection* FindSocket(const QTcpSocket* tcp);
    // What a page is shown: the class's names only over HTTPS, and only when the administrator allows.
    ConsoleSnapshot Shown() const;
    bool NamesAllowed() const;
    Connection* OldestUnauthenticated(const QHostAddress* from);
    static bool Unauthenticated(const Connection& c) { return c.stage != Stage::Session || !c.authenticated; }
    void TellDevices();
    template <typename Call> void ToUi(Call call);

    Mailbox inbox_{this};
    const ServerOptions options_;
    Mailbox& ui_;
    RemoteServerEvents& events_;

    QTcpServer* tcpServer_ = nullptr;       // children of this server, made on the remote thread
    QWebSocketServer* wsServer_ = nullptr;
    TlsSelfCheck* tlsCheck_ = nullptr;      // while the certificate is checked, before listening
    Transport transport_ = Transport::Http;
    QTimer sweep_{this};
    std::vector<std::string> allowedHosts_;
    std::map<std::string, QByteArray> files_; // path -> content, read from the resources at start
    std::map<quint64, Connection> connections_; // by id: ids rise, so the oldest comes first
    quint64 nextId_ = 1;
    std::map<QString, Bucket> buckets_; // wishes per device
    ConsoleSnapshot snapshot_;
    Pairing pairing_;
    std::unique_ptr<PairedDevices> devices_;
};

} // namespace sorvan::remote
