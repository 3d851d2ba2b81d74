/*
 * Gathers a teacher's values from up to three older files into one PreferencesRead. Each file is
 * read once into an OlderFile; its keys are then looked up in those bytes, unescaped and handed to
 * the shared Take checks, which store a value only when it passes. Problems collect in the same
 * PreferencesRead, so a bad file or value costs only itself and the rest is still taken.
 */
#include "files/OlderPreferences.h"

#include "files/IniFile.h"
#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace sorvan {

namespace {

struct OlderFile {
    QString path;
    std::optional<QByteArray> bytes; // when it was there and could be read
};

// A missing file is no problem and leaves the flag alone. One that is there sets the flag even
// when it cannot be used; it then has no bytes, so every later lookup in it finds nothing.
OlderFile ReadOlder(const QString& folder, const QString& name, PreferencesRead& read) {
    OlderFile file{QDir(folder).filePath(name), std::nullopt};
    const RegularFileRead got = ReadRegularFile(file.path, PreferencesFileMaxBytes);
    if (got.outcome == RegularFileRead::Outcome::Missing)
        return file;
    read.tookOverOlderFiles = true;
    if (got.outcome == RegularFileRead::Outcome::Failed)
        read.problems << UnreadableFileText(file.path, got.failure);
    else if (!IsUtf8Text(got.bytes))
        read.problems << UnreadableFileText(
            file.path, QCoreApplication::translate("Preferences", "it is not a text file"));
    else
        file.bytes = got.bytes;
    return file;
}

std::optional<QString> Value(const OlderFile& file, const QString& section, const QString& key) {
    if (!file.bytes)
        return std::nullopt;
    const std::optional<QByteArray> stored = ReadIniBytes(*file.bytes, section, key);
    if (!stored)
        return std::nullopt;
    return OlderPreferenceText(*stored);
}

void TakeWindow(const OlderFile& file, PreferencesRead& read) {
    if (const auto size = Value(file, QStringLiteral("Console"), QStringLiteral("Size"))) {
        // Nine digits at most keep toInt within range: 999999999 still fits an int, and
        // TakeWindowSize then refuses it as too large.
        static const QRegularExpression form(QStringLiteral("^@Size\\((\\d{1,9}) (\\d{1,9})\\)$"));
        const QRegularExpressionMatch match = form.match(*size);
        if (!match.hasMatch() ||
            !TakeWindowSize(match.captured(1).toInt(), match.captured(2).toInt(), read.values))
            read.problems << InvalidPreferenceText(file.path, QStringLiteral("Size"), *size);
    }
    if (const auto maximized = Value(file, QStringLiteral("Console"), QStringLiteral("Maximized"))) {
        if (*maximized == u"true" || *maximized == u"false")
            read.values.maximized = *maximized == u"true";
        else
            read.problems << InvalidPreferenceText(file.path, QStringLiteral("Maximized"), *maximized);
    }
}

} // namespace

QString OlderPreferenceText(const QByteArray& stored) {
    const QString text = QString::fromUtf8(stored);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            continue; // the quotes around parts of a value
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'x') {
            // Takes up to four hex digits, so the number fits a char16_t. For \xe4rz the scan
            // stops at r: e4 becomes ä, and the loop goes on with r.
            qsizetype end = i + 1;
            while (end < text.size() && end < i + 5 &&
                   QStringLiteral("0123456789abcdefABCDEF").contains(text[end]))
                ++end;
            out += QChar(char16_t(text.mid(i + 1, end - i - 1).toUShort(nullptr, 16)));
            i = end - 1;
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'r') {
            out += u'\r';
        } else {
            out += next; // \" \\ and anything else stand for themselves
        }
    }
    // Only one @ goes, so @@home becomes @home. A single leading @, as in @Size(1200 800), stays
    // for TakeWindow to match.
    if (out.startsWith(QStringLiteral("@@")))
        out.remove(0, 1);
    return out;
}

PreferencesRead ReadOlderPreferences(const QString& folder) {
    PreferencesRead read;
    TakeWindow(ReadOlder(folder, QStringLiteral("window.ini"), read), read);

    const OlderFile language = ReadOlder(folder, QStringLiteral("language.conf"), read);
    // An empty code means the system's language, which is the default already; TakeLanguage would
    // refuse it for its length.
    if (const auto code = Value(language, QStringLiteral("General"), QStringLiteral("Language")))
        if (!code->isEmpty() && !TakeLanguage(*code, read.values))
            read.problems << InvalidPreferenceText(language.path, QStringLiteral("Language"), *code);

    const OlderFile lesson = ReadOlder(folder, QStringLiteral("lesson.conf"), read);
    if (const auto name = Value(lesson, QStringLiteral("Lesson"), QStringLiteral("Class")))
        if (!TakeClass(*name, read.values))
            read.problems << InvalidPreferenceText(lesson.path, QStringLiteral("Class"), *name);
    return read;
}

} // namespace sorvan
