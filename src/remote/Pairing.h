// The pairing window, open only while the console's pairing dialog is: a 128-bit secret for the QR code
// and a six-digit code for typing, good for one pairing within PairingLifetime. Wrong codes count
// against PairingCodeTries for the whole window, whoever types them; then the code is dead.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace sorvan::remote {

class Pairing {
public:
    using Clock = std::chrono::steady_clock;

    struct Opened {
        QString secret; // 32 hex digits
        QString code;   // six digits
    };
    Opened Open(Clock::time_point now);
    void Close() { open_ = false; }
    bool IsOpen(Clock::time_point now) const { return open_ && now < until_; }

    enum class Outcome { Accepted, Refused, Closed };
    // A secret or code from a page; Accepted closes the window (one use).
    Outcome TrySecret(const QString& secret, Clock::time_point now);
    Outcome TryCode(const QString& code, Clock::time_point now);
    int CodeTriesLeft() const { return triesLeft_; }

private:
    bool open_ = false;
    Clock::time_point until_;
    QByteArray secret_;
    QByteArray code_;
    int triesLeft_ = 0;
};

// A short code shown on the phone and in the console's question, so the teacher approves that phone.
QString NewCheckCode();

} // namespace sorvan::remote
