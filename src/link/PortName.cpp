#include "link/PortName.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace sorvan {

namespace {

constexpr char16_t EscapeBase = 0xDC00; // lone low surrogates U+DC80..U+DCFF stand for bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[at], or 0 when it is not one (bad lead byte, missing
// or bad continuation, overlong form, surrogate, beyond U+10FFFF).
int ValidSequenceAt(const QByteArray& bytes, qsizetype at, char32_t& codePoint) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString PortNameFromBytes(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = ValidSequenceAt(bytes, at, codePoint);
        if (length == 0) {
            name += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            name += QChar(QChar::highSurrogate(codePoint));
            name += QChar(QChar::lowSurrogate(codePoint));
        } else {
            name += QChar(char16_t(codePoint));
        }
        at += length;
    }
    return name;
}

QByteArray PortNameToBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name.at(at).unicode();
        if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += char(unit - EscapeBase);
        } else if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
            bytes += QString(name.constData() + at, 2).toUtf8();
            ++at;
        } else if (QChar::isSurrogate(unit)) {
            bytes += '?'; // a lone surrogate no byte stands for: no character of any path
        } else {
            bytes += QString(name.at(at)).toUtf8();
        }
    }
    return bytes;
}

QByteArray DevicePathBytes(const QString& name) {
    const QByteArray bytes = PortNameToBytes(name);
    return bytes.contains('/') ? bytes : "/dev/" + bytes;
}

PortPath::PortPath(const QString& name) {
    const QByteArray path = DevicePathBytes(name);
    if (path.contains('\0'))
        return; // no file has this name; an empty name fails to open
    const QString asText = QFile::decodeName(path);
    if (QFile::encodeName(asText) == path) {
        forOpen_ = asText;
        return;
    }
    // A path that cannot be reached is left empty, which fails to open: its text form may name another file.
    descriptor_.reset(::open(path.constData(), O_PATH | O_CLOEXEC));
    if (descriptor_.valid())
        forOpen_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_.get());
}

} // namespace sorvan
