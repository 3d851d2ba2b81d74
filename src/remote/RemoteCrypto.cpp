/*
 * Wraps Qt's system random generator, SHA-256 and HMAC, and adds a comparison for secrets.
 */
#include "remote/RemoteCrypto.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace sorvan::remote {

QByteArray RandomBytes(int n) {
    QByteArray bytes(n, Qt::Uninitialized);
    auto* generator = QRandomGenerator::system();
    for (char& byte : bytes)
        byte = char(generator->generate() & 0xFF);
    return bytes;
}

QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray HmacSha256(const QByteArray& key, const QByteArray& message) {
    // Qt takes the message first and the key second, the reverse of this function's order.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

bool SameSecret(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    // Differences are gathered with OR over the whole length instead of returning at the first;
    // only unequal lengths end early.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace sorvan::remote
