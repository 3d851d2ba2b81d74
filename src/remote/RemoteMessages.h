// The messages between the page and the server, as JSON text over the WebSocket. Reading them is a pure
// function of the text: a message that is not exactly one of these is nothing.
//
// Page to server:
//   {"t":"pair","secret":S,"name":N}   or {"t":"pair","code":"123456","name":N}
//   {"t":"auth","device":D,"mac":hex(HMAC(SHA-256(key), "auth|" + nonce))}
//   {"t":"want","n":COUNTER,"w":WISH,"mac":hex(HMAC(SHA-256(key), "want|" + nonce + "|" + n + "|" + WISH))}
//     where WISH is the text of {"id":I,"seq":Q,"key":K,"on":B} | {"id":I,"seq":Q,"select":K} |
//     {"id":I,"seq":Q,"setup":NAME} | {"id":I,"seq":Q,"cancel":true}
// Server to page: hello (the nonce and the page's texts), texts, check, paired, pair-refused, auth-refused, snapshot, state, setups,
// names, answer.
#pragma once

#include "protocol/StatusFrame.h"
#include "remote/Wish.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace sorvan::remote {

struct PairRequest {
    QString secret; // from the QR code's address, or
    QString code;   // the six digits typed
    QString name;   // the device's name as the page gives it, cleaned
};
struct AuthRequest {
    QString device;
    QByteArray mac;
};
struct WantRequest {
    qint64 counter = 0;
    QByteArray wish; // the text the MAC covers
    QByteArray mac;
};
using PageMessage = std::variant<std::monostate, PairRequest, AuthRequest, WantRequest>;

PageMessage ReadPageMessage(const QByteArray& text);
std::optional<Wish> ReadWish(const QByteArray& text);
// The id a wish text gives, for answering one that is refused before it is read; 0 when none.
qint64 WishId(const QByteArray& text);

// What the MACs cover.
QByteArray AuthMessage(const QByteArray& nonce);
QByteArray WantMessage(const QByteArray& nonce, qint64 counter, const QByteArray& wish);

// The state image as 12 hex digits: line k of a status frame (flags 8k to 8k+7) as two digits, k = 0..5.
QString ImageHex(const TStateImage& image);

// What every authenticated page is shown: the lamps with their sequence and the link, the set-ups, and
// the class's names when the console allows them on the remote.
struct ConsoleSnapshot {
    std::optional<TStateImage> image; // none before the first frame
    qint64 seq = 0;
    bool linkDown = true;
    QStringList setups;
    QString setupProgress;
    std::optional<QStringList> names; // 24 names when shown
    QJsonObject texts;                // the page's texts in the console's language (PageTexts)
};

// The nonce, and the page's texts: no state of the console, nothing a student may not see.
QByteArray HelloText(const QByteArray& nonce, const QJsonObject& texts);
QByteArray TextsText(const ConsoleSnapshot& snapshot);
QByteArray CheckText(const QString& check);
QByteArray PairedText(const QString& device, const QByteArray& key);
QByteArray PairRefusedText();
QByteArray AuthRefusedText();
QByteArray SnapshotText(const ConsoleSnapshot& snapshot);
QByteArray StateText(const ConsoleSnapshot& snapshot);
QByteArray SetupsText(const ConsoleSnapshot& snapshot);
QByteArray NamesText(const ConsoleSnapshot& snapshot);
QByteArray AnswerText(qint64 id, WishAnswer answer);

} // namespace sorvan::remote
