/*
 * Holds one pairing window at a time: Open draws a fresh secret and code, replaces any earlier
 * pair and refills the tries, and the first right answer by either way shuts the window for both.
 * Time is passed in by the caller, so expiry is noticed only when IsOpen is asked.
 */
#include "remote/Pairing.h"

#include "remote/RemoteCrypto.h"
#include "remote/RemoteLimits.h"

#include <QRandomGenerator>

namespace sorvan::remote {

namespace {

QString Digits(int count) {
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QChar('0' + int(QRandomGenerator::system()->bounded(10)));
    return digits;
}

} // namespace

Pairing::Opened Pairing::Open(Clock::time_point now) {
    open_ = true;
    until_ = now + PairingLifetime;
    const QByteArray secret = RandomBytes(16).toHex();
    const QString code = Digits(6);
    secret_ = secret;
    code_ = code.toLatin1();
    triesLeft_ = PairingCodeTries;
    return Opened{QString::fromLatin1(secret), code};
}

Pairing::Outcome Pairing::TrySecret(const QString& secret, Clock::time_point now) {
    if (!IsOpen(now))
        return Outcome::Closed;
    if (!SameSecret(secret.toLatin1(), secret_))
        return Outcome::Refused;
    open_ = false;
    return Outcome::Accepted;
}

Pairing::Outcome Pairing::TryCode(const QString& code, Clock::time_point now) {
    // With five tries, the fifth wrong code is still Refused and a sixth gets Closed even if
    // right; TrySecret does not look at the count.
    if (!IsOpen(now) || triesLeft_ <= 0)
        return Outcome::Closed;
    if (!SameSecret(code.toLatin1(), code_)) {
        --triesLeft_;
        return Outcome::Refused;
    }
    open_ = false;
    return Outcome::Accepted;
}

QString NewCheckCode() {
    return Digits(4);
}

} // namespace sorvan::remote
