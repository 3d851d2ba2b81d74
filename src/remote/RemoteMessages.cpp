/*
 * Turns page text into typed requests and console state into JSON text, keeping nothing between
 * calls. Reading a wish takes two steps: ReadPageMessage checks only the shape of the envelope and
 * hands on the wish as raw text with its MAC, and ReadWish parses that text separately.
 * WantMessage and AuthMessage build the bytes a MAC is computed over, so their layout must match
 * the page's exactly.
 */
#include "remote/RemoteMessages.h"

#include "remote/RemoteLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sorvan::remote {

namespace {

std::optional<QJsonObject> Object(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A whole number that a double carries exactly, and that JavaScript's numbers do too.
std::optional<qint64> WholeNumber(const QJsonValue& value) {
    constexpr double Largest = 9007199254740991.0; // 2^53 - 1
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range test comes first because casting a double outside qint64's range is undefined. The
    // cast then drops any fraction: 2.5 becomes 2, differs, and is refused.
    if (number < 0 || number > Largest || number != double(qint64(number)))
        return std::nullopt;
    return qint64(number);
}

// Unprintable characters become spaces, then simplified trims the ends and folds runs into one: a
// name of Ann, line break, tab, Pad comes out as Ann Pad. Cutting last lets the limit count only
// what is kept.
QString CleanName(const QString& name) {
    QString clean;
    for (const QChar c : name)
        clean += c.isPrint() ? c : QChar(' ');
    return clean.simplified().left(MaxDeviceNameLength);
}

QByteArray Text(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonArray Strings(const QStringList& list) {
    return QJsonArray::fromStringList(list);
}

} // namespace

PageMessage ReadPageMessage(const QByteArray& text) {
    const auto object = Object(text);
    if (!object)
        return {};
    const QString type = object->value("t").toString();
    if (type == "pair") {
        PairRequest pair;
        pair.secret = object->value("secret").toString();
        pair.code = object->value("code").toString();
        pair.name = CleanName(object->value("name").toString());
        // Equal means both are empty or both are filled; exactly one way of pairing must be given.
        if (pair.secret.isEmpty() == pair.code.isEmpty())
            return {};
        return pair;
    }
    if (type == "auth") {
        AuthRequest auth{object->value("device").toString(),
                         QByteArray::fromHex(object->value("mac").toString().toLatin1())};
        if (auth.device.isEmpty() || auth.mac.size() != 32)
            return {};
        return auth;
    }
    if (type == "want") {
        const auto counter = WholeNumber(object->value("n"));
        WantRequest want;
        // Kept as the text received, since the MAC covers it; writing the parsed object out again
        // could change key order or spacing.
        want.wish = object->value("w").toString().toUtf8();
        want.mac = QByteArray::fromHex(object->value("mac").toString().toLatin1());
        if (!counter || want.wish.isEmpty() || want.mac.size() != 32)
            return {};
        want.counter = *counter;
        return want;
    }
    return {};
}

std::optional<Wish> ReadWish(const QByteArray& text) {
    const auto object = Object(text);
    if (!object)
        return std::nullopt;
    const auto id = WholeNumber(object->value("id"));
    const auto seq = WholeNumber(object->value("seq"));
    if (!id || !seq)
        return std::nullopt;
    Wish wish;
    wish.id = *id;
    wish.seq = *seq;
    // The kinds are tried in the order key, select, setup, cancel, and the first one present wins:
    // a text with key 7, on true and select 3 switches key 7.
    if (object->contains("key")) {
        const auto key = WholeNumber(object->value("key"));
        // WholeNumber has refused negatives already, so this leaves 0 to 99. Without the isBool
        // test a missing "on" would read as false, a request to switch off.
        if (!key || *key > 99 || !object->value("on").isBool())
            return std::nullopt;
        wish.kind = WishKind::Switch;
        wish.key = int(*key);
        wish.on = object->value("on").toBool();
    } else if (object->contains("select")) {
        const auto key = WholeNumber(object->value("select"));
        if (!key || *key > 99)
            return std::nullopt;
        wish.kind = WishKind::Select;
        wish.key = int(*key);
    } else if (object->contains("setup")) {
        if (!object->value("setup").isString())
            return std::nullopt;
        wish.kind = WishKind::ApplySetup;
        wish.setup = object->value("setup").toString();
    } else if (object->value("cancel") == QJsonValue(true)) {
        wish.kind = WishKind::CancelSetup;
    } else {
        return std::nullopt;
    }
    return wish;
}

qint64 WishId(const QByteArray& text) {
    const auto object = Object(text);
    return object ? WholeNumber(object->value("id")).value_or(0) : 0;
}

QByteArray AuthMessage(const QByteArray& nonce) {
    return "auth|" + nonce.toHex();
}

// The wish goes last, so a bar inside it cannot shift the other fields, which are hex digits and a
// number.
QByteArray WantMessage(const QByteArray& nonce, qint64 counter, const QByteArray& wish) {
    return "want|" + nonce.toHex() + '|' + QByteArray::number(counter) + '|' + wish;
}

QString ImageHex(const TStateImage& image) {
    QString hex;
    for (std::size_t line = 0; line < StateFlagCount / 8; ++line) {
        int byte = 0;
        // The lowest flag of a line is the lowest bit: flags 0 and 3 alone give 1 + 8 = 9, written
        // as 09 so that each line keeps two digits.
        for (std::size_t bit = 0; bit < 8; ++bit)
            byte |= (image[8 * line + bit] ? 1 : 0) << bit;
        hex += QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    }
    return hex;
}

QByteArray HelloText(const QByteArray& nonce, const QJsonObject& texts) {
    return Text({{"t", "hello"}, {"nonce", QString::fromLatin1(nonce.toHex())}, {"texts", texts}});
}

QByteArray TextsText(const ConsoleSnapshot& snapshot) {
    return Text({{"t", "texts"}, {"texts", snapshot.texts}});
}

QByteArray CheckText(const QString& check) {
    return Text({{"t", "check"}, {"code", check}});
}

QByteArray PairedText(const QString& device, const QByteArray& key) {
    return Text({{"t", "paired"}, {"device", device}, {"key", QString::fromLatin1(key.toHex())}});
}

QByteArray PairRefusedText() {
    return Text({{"t", "pair-refused"}});
}

QByteArray AuthRefusedText() {
    return Text({{"t", "auth-refused"}});
}

namespace {

// Before the first frame the image is null, which the page can tell from twelve zeros, all flags
// off.
QJsonObject StateObject(const ConsoleSnapshot& snapshot) {
    return {{"seq", double(snapshot.seq)},
            {"image", snapshot.image ? QJsonValue(ImageHex(*snapshot.image)) : QJsonValue()},
            {"down", snapshot.linkDown}};
}

} // namespace

QByteArray SnapshotText(const ConsoleSnapshot& snapshot) {
    QJsonObject object = StateObject(snapshot);
    object["t"] = "snapshot";
    object["setups"] = Strings(snapshot.setups);
    object["progress"] = snapshot.setupProgress;
    if (snapshot.names)
        object["names"] = Strings(*snapshot.names);
    return Text(object);
}

QByteArray StateText(const ConsoleSnapshot& snapshot) {
    QJsonObject object = StateObject(snapshot);
    object["t"] = "state";
    return Text(object);
}

QByteArray SetupsText(const ConsoleSnapshot& snapshot) {
    return Text({{"t", "setups"}, {"setups", Strings(snapshot.setups)}, {"progress", snapshot.setupProgress}});
}

QByteArray NamesText(const ConsoleSnapshot& snapshot) {
    // Hidden names go out as an empty list here, whereas SnapshotText leaves the key out.
    return Text({{"t", "names"}, {"names", snapshot.names ? Strings(*snapshot.names) : QJsonArray()}});
}

QByteArray AnswerText(qint64 id, WishAnswer answer) {
    return Text({{"t", "answer"}, {"id", double(id)}, {"r", WishAnswerText(answer)}});
}

} // namespace sorvan::remote
