// The few cryptographic pieces pairing and authentication use, from Qt: the system's random source,
// SHA-256 and HMAC-SHA256. Secrets are compared in constant time and never logged.
#pragma once

#include <QByteArray>

namespace sorvan::remote {

// n bytes from the operating system's random source.
QByteArray RandomBytes(int n);
QByteArray Sha256(const QByteArray& bytes);
QByteArray HmacSha256(const QByteArray& key, const QByteArray& message);
// Equal length and bytes, in a time that does not depend on where they differ.
bool SameSecret(const QByteArray& a, const QByteArray& b);

} // namespace sorvan::remote
