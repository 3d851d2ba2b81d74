/*
 * Reads and changes single values of an INI text while leaving the wording of the other lines as
 * it stood. The functions on byte arrays do the parsing: they split the text into lines, follow
 * which section they are in and stop at the first matching key. IniFile puts the disk around them,
 * reading the whole file at each call and replacing it as a whole on a write. Names are compared
 * as decoded text without regard to case, while values stay bytes until ReadString decodes them.
 */
#include "IniFile.h"

#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <vector>

namespace sorvan {
namespace {

// One line of the file: its bytes without the line end, and the line end as it stood.
struct Line {
    QByteArray body;
    QByteArray end;
};

// Loses nothing: joining each body and end gives the text back. "a=1\r\nb" becomes "a=1" with
// "\r\n" and "b" with an empty end; a final line feed adds no empty line.
std::vector<Line> SplitLines(const QByteArray& text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lf = text.indexOf('\n', start);
        if (lf < 0) {
            lines.push_back({text.mid(start), {}});
            break;
        }
        // Looks back only within the line, so a line feed at the very start does not read index
        // -1. A carriage return without a line feed stays in the body.
        qsizetype bodyEnd = (lf > start && text[lf - 1] == '\r') ? lf - 1 : lf;
        lines.push_back({text.mid(start, bodyEnd - start), text.mid(bodyEnd, lf + 1 - bodyEnd)});
        start = lf + 1;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray TrimBlanks(QByteArray s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Settings files come from us (UTF-8) or from older tools (a single-byte code page): take UTF-8 when
// the bytes are valid UTF-8, else Latin-1, so no byte is lost either way.
QString Decode(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end count as an error, instead of waiting for
    // more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QString> SectionName(const QByteArray& body) {
    QByteArray t = TrimBlanks(body);
    if (!t.startsWith('['))
        return std::nullopt;
    qsizetype close = t.indexOf(']');
    // Without a closing bracket the rest of the line is the name, so "[Port" and "[Port] x" both
    // give "Port".
    QByteArray name = close < 0 ? t.mid(1) : t.mid(1, close - 1);
    return Decode(TrimBlanks(name));
}

// The key name of a "name=value" line; comment lines and lines without "=" have none.
std::optional<QString> KeyName(const QByteArray& body) {
    QByteArray t = TrimBlanks(body);
    if (t.startsWith(';'))
        return std::nullopt;
    // The first "=" divides the line: "a=b=c" is key "a" with value "b=c".
    qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return Decode(TrimBlanks(t.left(eq)));
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Expects a line for which KeyName found a name. One pair of matching quotes is removed after
// trimming, so blanks inside the quotes survive; a single quote mark alone is kept.
QByteArray ValueOf(const QByteArray& body) {
    QByteArray v = TrimBlanks(body.mid(body.indexOf('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

bool BreaksLines(const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

bool BreaksLines(const QByteArray& s) {
    return s.contains('\r') || s.contains('\n') || s.contains('\0');
}

// The value's bytes of the first key of the first matching section, whole.
std::optional<QByteArray> FindValue(const QByteArray& text, const QString& section, const QString& key) {
    // When a matching section lacks the key, the search goes on and also covers a later section of
    // the same name.
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        if (auto name = SectionName(line.body)) {
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        auto name = KeyName(line.body);
        if (name && SameName(*name, key))
            return ValueOf(line.body);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> ReadIniBytes(const QByteArray& text, const QString& section, const QString& key) {
    if (auto value = FindValue(text, section, key))
        return value->left(IniMaxValueLength);
    return std::nullopt;
}

std::optional<QByteArray> WriteIniBytes(const QByteArray& text, const QString& section, const QString& key,
                                        const QByteArray& value) {
    // A line end would split the entry in two, "]" would end the section name early and "=" would
    // move the start of the value, so the entry could not be found again under its name.
    if (BreaksLines(section) || BreaksLines(key) || BreaksLines(value) ||
        section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) || key.trimmed().isEmpty() ||
        section.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray entry = key.toUtf8() + '=' + value;
    const QByteArray newline = "\r\n";

    auto join = [](const std::vector<Line>& ls) {
        QByteArray out;
        for (const Line& l : ls)
            out += l.body + l.end;
        return out;
    };
    std::vector<Line> lines = SplitLines(text);
    bool inSection = false;
    // New keys go after this line, which keeps the blank lines before the next section below them:
    // with a header at 0, a key at 1 and a blank at 2, the entry is inserted at 2.
    std::optional<size_t> lastInSection; // last non-empty line of the matching section
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i].body)) {
            if (inSection)
                break; // the key is missing from our section; add it below
            inSection = SameName(*name, section);
            // The header itself counts, so a section without keys takes the entry right below it.
            if (inSection)
                lastInSection = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!TrimBlanks(lines[i].body).isEmpty())
            lastInSection = i;
        auto name = KeyName(lines[i].body);
        if (name && SameName(*name, key)) {
            // Only the body changes; the line keeps its own ending.
            lines[i].body = entry;
            return join(lines);
        }
    }

    if (lastInSection) {
        Line& anchor = lines[*lastInSection];
        // The file's last line may have no ending, and the new entry would run on from it. Adding
        // y=2 to "[A]\nx=1" gives "[A]\nx=1\r\ny=2\r\n".
        if (anchor.end.isEmpty())
            anchor.end = newline;
        // A copy, because the insertion can move the lines and leave the anchor reference
        // dangling.
        const QByteArray end = anchor.end; // follow the neighbouring line's ending
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastInSection + 1), Line{entry, end});
        return join(lines);
    }
    QByteArray out = text;
    // Keeps the new header from being joined to an unfinished last line.
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += newline;
    out += '[' + section.toUtf8() + ']' + newline + entry + newline;
    return out;
}

IniValueRead IniFile::ReadBytes(const QString& section, const QString& key) const {
    const RegularFileRead file = ReadRegularFile(path_);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Missing:
        return {};
    case RegularFileRead::Outcome::Failed:
        return {false, std::nullopt, file.failure};
    case RegularFileRead::Outcome::Read:
        break;
    }
    // A file that was read but lacks the key is still a success, only without a value.
    return {true, ReadIniBytes(file.bytes, section, key), {}};
}

// Nothing means the read failed; a missing key gives the fallback instead, so callers can tell the
// two apart.
std::optional<QString> IniFile::ReadString(const QString& section, const QString& key,
                                           const QString& fallback) const {
    const IniValueRead read = ReadBytes(section, key);
    if (!read.ok)
        return std::nullopt;
    if (!read.value)
        return fallback;
    return Decode(*read.value).left(IniMaxValueLength);
}

// WriteBytes returns a reason on failure and nothing on success, hence the negation: true means
// written.
bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) const {
    return !BreaksLines(value) && !WriteBytes(section, key, value.toUtf8());
}

std::optional<QString> IniFile::WriteBytes(const QString& section, const QString& key,
                                           const QByteArray& value) const {
    QByteArray before;
    QFileInfo info(path_);
    if (info.exists()) {
        // The rename below would replace a read-only file; respect its protection instead.
        if (info.isFile() && !info.isWritable())
            return QCoreApplication::translate("IniFile", "the file is read-only");
        const RegularFileRead file = ReadRegularFile(path_);
        if (file.outcome == RegularFileRead::Outcome::Failed)
            return file.failure;
        before = file.bytes;
    }
    // The new text is complete before the file is opened for writing, so a refused value leaves
    // the file untouched.
    std::optional<QByteArray> after = WriteIniBytes(before, section, key, value);
    if (!after)
        return QCoreApplication::translate("IniFile", "the value cannot stand on one line of the file");
    // QSaveFile writes to a temporary file and puts it in place at commit, so a write that fails
    // midway leaves the old settings whole.
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (out.write(*after) != after->size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return why;
    }
    if (!out.commit())
        return out.errorString();
    return std::nullopt;
}

} // namespace sorvan
