// The remote's HTTPS: the school's certificate and key as the administrator named them, read and checked
// before anything listens. A certificate or key that cannot be used stops the remote with a reason; it
// never falls back to plain HTTP. The key's contents appear in no text and no log.
#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>

#include <optional>

class QSslServer;
class QSslSocket;

namespace sorvan::remote {

struct TlsIdentityRead {
    std::optional<QSslConfiguration> configuration; // a server's, when both files could be used
    QString failure;                                // why not, naming the file
    QString warning;                                // usable, but worth the administrator's eye
};

// Reads a PEM certificate (the chain may follow it) and a PEM private key that is not encrypted.
TlsIdentityRead ReadTlsIdentity(const QString& certificateFile, const QString& keyFile);

// Whether the key belongs to the certificate: the TLS library refuses such a pair only when a handshake
// begins, so the server shakes hands with itself once on loopback. Done comes once, within a bound.
class TlsSelfCheck final : public QObject {
    Q_OBJECT
public:
    explicit TlsSelfCheck(QObject* parent = nullptr);
    ~TlsSelfCheck() override;
    void Start(const QSslConfiguration& configuration);

signals:
    // failure: empty when the pair works.
    void Done(const QString& failure);

private:
    void Finish(const QString& failure);

    QSslServer* server_ = nullptr;
    QSslSocket* client_ = nullptr;
    QTimer bound_;
    bool done_ = false;
};

} // namespace sorvan::remote
