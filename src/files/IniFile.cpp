#include "files/IniFile.h"

#include "files/RegularFile.h"
#include "files/WholeFileSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace sorvan {
namespace {

// A UTF-8 byte-order mark, as some editors put before the first line: not part of the first line, and
// kept where it stands when the file is written back.
constexpr char Bom[] = "\xEF\xBB\xBF";

qsizetype TextStart(QByteArrayView text) {
    return text.startsWith(QByteArrayView(Bom, 3)) ? 3 : 0;
}

// One line of the text, as offsets into it: the body without its line end, then the end of the line
// end. Nothing is copied, so reading costs no memory per line.
struct Line {
    qsizetype start = 0;
    qsizetype bodyEnd = 0;
    qsizetype end = 0;
    QByteArrayView Body(QByteArrayView text) const { return text.sliced(start, bodyEnd - start); }
    bool HasEnd() const { return end > bodyEnd; }
};

// Calls visit(line) for each line from the first behind any byte-order mark; stops when visit says so.
template <typename Visit> void ForEachLine(QByteArrayView text, Visit visit) {
    qsizetype start = TextStart(text);
    while (start < text.size()) {
        const qsizetype lf = text.indexOf('\n', start);
        Line line;
        line.start = start;
        if (lf < 0) {
            line.bodyEnd = line.end = text.size();
        } else {
            line.bodyEnd = (lf > start && text[lf - 1] == '\r') ? lf - 1 : lf;
            line.end = lf + 1;
        }
        if (!visit(line))
            return;
        start = line.end;
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView TrimBlanks(QByteArrayView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

// Settings files come from us (UTF-8) or from older tools (a single-byte code page): take UTF-8 when
// the bytes are valid UTF-8, else Latin-1, so no byte is lost either way.
QString Decode(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QByteArrayView> SectionName(QByteArrayView body) {
    const QByteArrayView t = TrimBlanks(body);
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    return TrimBlanks(close < 0 ? t.sliced(1) : t.sliced(1, close - 1));
}

// The key name of a "name=value" line; comment lines and lines without "=" have none.
std::optional<QByteArrayView> KeyName(QByteArrayView body) {
    const QByteArrayView t = TrimBlanks(body);
    if (t.startsWith(';'))
        return std::nullopt;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return TrimBlanks(t.first(eq));
}

// Names match without regard to case. Plain ASCII names (ours always are) are compared as they stand;
// anything else is decoded first.
bool SameName(QByteArrayView bytes, const QString& name) {
    if (bytes.size() == name.size()) {
        bool ascii = true;
        for (qsizetype i = 0; i < bytes.size() && ascii; ++i)
            ascii = uchar(bytes[i]) < 0x80;
        if (ascii)
            return QLatin1StringView(bytes).compare(name, Qt::CaseInsensitive) == 0;
    }
    return Decode(bytes).compare(name, Qt::CaseInsensitive) == 0;
}

QByteArrayView ValueOf(QByteArrayView body) {
    QByteArrayView v = TrimBlanks(body.sliced(body.indexOf('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v;
}

bool BreaksLines(const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

bool BreaksLines(const QByteArray& s) {
    return s.contains('\r') || s.contains('\n') || s.contains('\0');
}

// The value's bytes of the first key of the first matching section, whole.
std::optional<QByteArray> FindValue(QByteArrayView text, const QString& section, const QString& key) {
    bool inSection = false;
    std::optional<QByteArray> found;
    ForEachLine(text, [&](const Line& line) {
        const QByteArrayView body = line.Body(text);
        if (auto name = SectionName(body)) {
            inSection = SameName(*name, section);
            return true;
        }
        if (!inSection)
            return true;
        auto name = KeyName(body);
        if (name && SameName(*name, key)) {
            found = ValueOf(body).toByteArray();
            return false;
        }
        return true;
    });
    return found;
}

} // namespace

std::optional<QByteArray> ReadIniBytes(const QByteArray& text, const QString& section, const QString& key) {
    if (auto value = FindValue(text, section, key))
        return value->left(IniMaxValueLength);
    return std::nullopt;
}

std::optional<QByteArray> WriteIniBytes(const QByteArray& text, const QString& section, const QString& key,
                                        const QByteArray& value) {
    if (BreaksLines(section) || BreaksLines(key) || BreaksLines(value) ||
        section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) || key.trimmed().isEmpty() ||
        section.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray entry = key.toUtf8() + '=' + value;
    const QByteArray newline = "\r\n";

    // One pass finds the key's line, or else the last non-empty line of the matching section.
    bool inSection = false;
    std::optional<Line> keyLine;
    std::optional<Line> lastInSection;
    ForEachLine(text, [&](const Line& line) {
        const QByteArrayView body = line.Body(text);
        if (auto name = SectionName(body)) {
            if (inSection)
                return false; // the key is missing from our section; add it below
            inSection = SameName(*name, section);
            if (inSection)
                lastInSection = line;
            return true;
        }
        if (!inSection)
            return true;
        if (!TrimBlanks(body).isEmpty())
            lastInSection = line;
        auto name = KeyName(body);
        if (name && SameName(*name, key)) {
            keyLine = line;
            return false;
        }
        return true;
    });

    if (keyLine) {
        QByteArray out = text;
        out.replace(keyLine->start, keyLine->bodyEnd - keyLine->start, entry);
        return out;
    }
    if (lastInSection) {
        // Follow the neighbouring line's ending; a last line without one gets CR LF first.
        QByteArray out = text;
        qsizetype at = lastInSection->end;
        QByteArray end = text.mid(lastInSection->bodyEnd, lastInSection->end - lastInSection->bodyEnd);
        if (end.isEmpty()) {
            out.insert(at, newline);
            at += newline.size();
            end = newline;
        }
        out.insert(at, entry + end);
        return out;
    }
    QByteArray out = text;
    if (out.size() > TextStart(out) && !out.endsWith('\n'))
        out += newline;
    out += '[' + section.toUtf8() + ']' + newline + entry + newline;
    return out;
}

IniValueRead IniFile::ReadBytes(const QString& section, const QString& key) const {
    const RegularFileRead file = ReadRegularFile(path_, SettingsFileMaxBytes);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Missing:
        return {};
    case RegularFileRead::Outcome::Failed:
        return {false, std::nullopt, file.failure};
    case RegularFileRead::Outcome::Read:
        break;
    }
    return {true, ReadIniBytes(file.bytes, section, key), {}};
}

std::optional<QString> IniFile::ReadString(const QString& section, const QString& key,
                                           const QString& fallback) const {
    const IniValueRead read = ReadBytes(section, key);
    if (!read.ok)
        return std::nullopt;
    if (!read.value)
        return fallback;
    return Decode(*read.value).left(IniMaxValueLength);
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) const {
    return !BreaksLines(value) && !WriteBytes(section, key, value.toUtf8());
}

std::optional<QString> IniFile::WriteBytes(const QString& section, const QString& key,
                                           const QByteArray& value) const {
    QByteArray before;
    const QFileInfo info(path_);
    const bool existed = info.exists();
    if (existed) {
        // A save would replace a read-only file; respect its protection instead.
        if (info.isFile() && !info.isWritable())
            return QCoreApplication::translate("IniFile", "the file is read-only");
        const RegularFileRead file = ReadRegularFile(path_, SettingsFileMaxBytes);
        if (file.outcome == RegularFileRead::Outcome::Failed)
            return file.failure;
        before = file.bytes;
    }
    // A file that already says so is left untouched, whatever the case of its names or the blanks.
    if (existed && FindValue(before, section, key) == value && !BreaksLines(value))
        return std::nullopt;
    const std::optional<QByteArray> after = WriteIniBytes(before, section, key, value);
    if (!after)
        return QCoreApplication::translate("IniFile", "the value cannot stand on one line of the file");
    return SaveWholeFile(path_, *after);
}

} // namespace sorvan
