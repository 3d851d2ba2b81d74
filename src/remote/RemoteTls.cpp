/*
 * Prepares the server side of HTTPS and then proves it. ReadTlsIdentity loads the certificate
 * chain and the private key and builds a QSslConfiguration, or stops at the first obstacle with a
 * reason and no configuration. It does not compare the key with the certificate. TlsSelfCheck does
 * that: it serves a configuration on a loopback port and connects to itself, and whichever comes
 * first of success, socket error or timeout reaches Finish, which reports it through Done.
 */
#include "remote/RemoteTls.h"

#include "files/RegularFile.h"
#include "remote/RemoteLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace sorvan::remote {

namespace {

// A certificate with its chain, or a key, is a few kilobytes.
constexpr qint64 MaxPemFileBytes = 256 * 1024;

// QSslKey has to be told the algorithm and is null when the PEM does not match it, so each is
// tried in turn. No passphrase is given, which is why an encrypted key ends as nullopt.
std::optional<QSslKey> ReadKey(const QByteArray& pem) {
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    return std::nullopt;
}

} // namespace

TlsIdentityRead ReadTlsIdentity(const QString& certificateFile, const QString& keyFile) {
    TlsIdentityRead read;
    if (!QSslSocket::supportsSsl()) {
        read.failure = QCoreApplication::translate("RemoteTls", "this computer's Qt has no TLS library for HTTPS");
        return read;
    }
    if (certificateFile.isEmpty() || keyFile.isEmpty()) {
        read.failure = QCoreApplication::translate(
            "RemoteTls", "HTTPS needs both CertificateFile and KeyFile in the administrator's settings");
        return read;
    }
    // Fills read.failure itself, so after a nullopt the function only has to return read.
    const auto readFile = [&](const QString& path) -> std::optional<QByteArray> {
        const RegularFileRead file = ReadRegularFile(path, MaxPemFileBytes);
        if (file.outcome == RegularFileRead::Outcome::Read)
            return file.bytes;
        read.failure = UnreadableFileText(path, file.outcome == RegularFileRead::Outcome::Missing
                                                    ? QCoreApplication::translate("RemoteTls", "there is no such file")
                                                    : file.failure);
        return std::nullopt;
    };
    const auto certificateBytes = readFile(certificateFile);
    if (!certificateBytes)
        return read;
    const QList<QSslCertificate> chain = QSslCertificate::fromData(*certificateBytes, QSsl::Pem);
    if (chain.isEmpty() || chain.front().isNull()) {
        read.failure =
            UnreadableFileText(certificateFile, QCoreApplication::translate("RemoteTls", "it holds no PEM certificate"));
        return read;
    }
    const auto keyBytes = readFile(keyFile);
    if (!keyBytes)
        return read;
    const auto key = ReadKey(*keyBytes);
    if (!key) {
        read.failure = UnreadableFileText(
            keyFile, QCoreApplication::translate("RemoteTls", "it holds no PEM private key that is not encrypted"));
        return read;
    }
    // Looked at only once the key has parsed, so a warning always comes along with a
    // configuration. The test is for other users' read permission, not the group's.
    if (QFile::permissions(keyFile) & QFileDevice::ReadOther)
        read.warning = QCoreApplication::translate("RemoteTls", "the key file %1 can be read by every user of this computer")
                           .arg(QDir::toNativeSeparators(keyFile));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(*key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // phones bring no certificate
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    read.configuration = configuration;
    return read;
}

TlsSelfCheck::TlsSelfCheck(QObject* parent) : QObject(parent) {
    bound_.setSingleShot(true);
    bound_.setInterval(RequestTimeout);
    connect(&bound_, &QTimer::timeout, this, [this] {
        Finish(QCoreApplication::translate("RemoteTls", "the certificate could not be checked in time"));
    });
}

// Finish runs inside signals of these objects, so it only closes and disconnects them. They have
// no parent and are deleted here.
TlsSelfCheck::~TlsSelfCheck() {
    delete client_;
    delete server_;
}

// Connect to Done before calling this: when listen fails, Done is emitted before Start returns.
// done_ is never set back, so each check needs an object of its own.
void TlsSelfCheck::Start(const QSslConfiguration& configuration) {
    server_ = new QSslServer;
    server_->setSslConfiguration(configuration);
    connect(server_, &QSslServer::errorOccurred, this, [this](QSslSocket* socket, QAbstractSocket::SocketError) {
        Finish(socket->errorString());
    });
    // Port 0 lets the system choose a free port, which serverPort() gives below.
    if (!server_->listen(QHostAddress::LocalHost, 0))
        return Finish(server_->errorString());
    client_ = new QSslSocket;
    client_->setPeerVerifyMode(QSslSocket::VerifyNone); // the pair is checked here, not the name or issuer
    connect(client_, &QSslSocket::encrypted, this, [this] { Finish(QString()); });
    connect(client_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // The server's own reason comes first when it refused the pair; this is the rest.
        Finish(client_->errorString());
    });
    bound_.start();
    client_->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server_->serverPort());
}

void TlsSelfCheck::Finish(const QString& failure) {
    // A refused pair can raise errors on both the server's and the client's side. The first result
    // to get here is reported and later calls do nothing.
    if (done_)
        return;
    done_ = true;
    bound_.stop();
    // Nothing stays listening once the check has spoken.
    if (server_)
        server_->close();
    if (client_)
        client_->disconnect(this);
    if (server_)
        server_->disconnect(this);
    emit Done(failure);
}

} // namespace sorvan::remote
