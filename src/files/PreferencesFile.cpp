/*
 * Keeps the preferences as one section of an INI file in the user's configuration folder. Reading
 * checks that the bytes are UTF-8 and passes each value through a check before it is stored; when
 * the file is missing, the older files answer instead. Writing reads the file again and lays the
 * values over its text, so foreign keys and lines survive, then saves it whole if the text
 * changed. Read and Write share nothing but the folder: what is saved is what the caller passes
 * in, not what was last read.
 */
#include "files/PreferencesFile.h"

#include "files/IniFile.h"
#include "files/OlderPreferences.h"
#include "files/RegularFile.h"
#include "files/WholeFileSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace sorvan {

namespace {

const QString Section = QStringLiteral("Preferences");
const QString SizeKey = QStringLiteral("WindowSize");
const QString MaximizedKey = QStringLiteral("Maximized");
const QString LanguageKey = QStringLiteral("Language");
const QString ClassKey = QStringLiteral("Class");
const QString FirstNamesKey = QStringLiteral("FirstNamesOnly");

// true or false, in any case; anything else is not taken.
std::optional<bool> Truth(const QString& text) {
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void TakeValues(const QString& path, const QByteArray& bytes, PreferencesRead& read) {
    // An empty value counts as not set. WithValues writes WindowSize=, Language= or Class= for a
    // default, and reading such a line back keeps the default without reporting a problem.
    const auto value = [&](const QString& key) -> std::optional<QString> {
        const std::optional<QByteArray> stored = ReadIniBytes(bytes, Section, key);
        if (!stored || stored->isEmpty())
            return std::nullopt;
        return QString::fromUtf8(*stored);
    };
    const auto refuse = [&](const QString& key, const QString& text) {
        read.problems << InvalidPreferenceText(path, key, text);
    };
    if (const auto size = value(SizeKey)) {
        // Both 1280x800 and 1280 X 800 match. The nine-digit limit keeps toInt from overflowing
        // before TakeWindowSize checks the range.
        static const QRegularExpression form(QStringLiteral("^(\\d{1,9}) *[xX] *(\\d{1,9})$"));
        const QRegularExpressionMatch match = form.match(*size);
        if (!match.hasMatch() ||
            !TakeWindowSize(match.captured(1).toInt(), match.captured(2).toInt(), read.values))
            refuse(SizeKey, *size);
    }
    // Pairs each key with the member it fills, so both flags go through the same parsing and the
    // same report.
    for (const auto& [key, flag] : {std::pair{&MaximizedKey, &Preferences::maximized},
                                    std::pair{&FirstNamesKey, &Preferences::firstNamesOnly}}) {
        if (const auto text = value(*key)) {
            if (const auto truth = Truth(*text))
                read.values.*flag = *truth;
            else
                refuse(*key, *text);
        }
    }
    if (const auto code = value(LanguageKey); code && !TakeLanguage(*code, read.values))
        refuse(LanguageKey, *code);
    if (const auto name = value(ClassKey); name && !TakeClass(*name, read.values))
        refuse(ClassKey, *name);
}

// The file's text with values written over its keys. The class name is written in quotes, which the
// reader takes off again, so that a name keeps every character it has.
QByteArray WithValues(QByteArray text, const Preferences& values) {
    const QByteArray size = values.windowSize.isValid()
                                ? QByteArray::number(values.windowSize.width()) + 'x' +
                                      QByteArray::number(values.windowSize.height())
                                : QByteArray();
    // The reader drops one pair of quotes around a value. A class named 'Blue', single quotes
    // included, would come back as Blue if it stood bare; written as "'Blue'" it loses only the
    // outer pair.
    const QByteArray name =
        values.currentClass.isEmpty() ? QByteArray() : '"' + values.currentClass.toUtf8() + '"';
    const std::pair<const QString&, QByteArray> entries[] = {
        {SizeKey, size},
        {MaximizedKey, values.maximized ? QByteArray("true") : QByteArray("false")},
        {LanguageKey, values.language.toUtf8()},
        {ClassKey, name},
        {FirstNamesKey, values.firstNamesOnly ? QByteArray("true") : QByteArray("false")},
    };
    // Each step works on the text the one before it left. From an empty text the first entry
    // creates the section and the others are added below it. A value that would break the lines
    // yields nothing, and its key is then left as it was.
    for (const auto& [key, value] : entries)
        if (const std::optional<QByteArray> written = WriteIniBytes(text, Section, key, value))
            text = *written;
    return text;
}

QString NotTextReason() {
    return QCoreApplication::translate("Preferences", "it is not a text file");
}

QString UnsavedText(const QString& path, const QString& why) {
    return QCoreApplication::translate("Preferences", "%1 could not be saved: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

PreferencesFile::PreferencesFile(QString folder) : folder_(std::move(folder)) {}

// Only names the folder; it is Write that makes it.
PreferencesFile PreferencesFile::ForThisUser() {
    return PreferencesFile(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                               .filePath(QStringLiteral("sorvan")));
}

QString PreferencesFile::Path() const {
    return QDir(folder_).filePath(QStringLiteral("preferences.ini"));
}

PreferencesRead PreferencesFile::Read() const {
    const RegularFileRead file = ReadRegularFile(Path(), PreferencesFileMaxBytes);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Missing:
        // Once preferences.ini exists the older files no longer count, not even for a key that is
        // empty or absent in it.
        return ReadOlderPreferences(folder_);
    case RegularFileRead::Outcome::Failed:
        return {{}, {UnreadableFileText(Path(), file.failure)}, false};
    case RegularFileRead::Outcome::Read:
        break;
    }
    PreferencesRead read;
    if (!IsUtf8Text(file.bytes)) {
        read.problems << UnreadableFileText(Path(), NotTextReason());
        return read;
    }
    TakeValues(Path(), file.bytes, read);
    return read;
}

std::optional<QString> PreferencesFile::Write(const Preferences& values) const {
    const RegularFileRead file = ReadRegularFile(Path(), PreferencesFileMaxBytes);
    // Stops here because the text is unknown: saving now would replace the file's other lines with
    // nothing but our own section.
    if (file.outcome == RegularFileRead::Outcome::Failed)
        return UnsavedText(Path(), file.failure);
    // A file that is not text is someone else's: it is not written over.
    if (file.outcome == RegularFileRead::Outcome::Read && !IsUtf8Text(file.bytes))
        return UnsavedText(Path(), NotTextReason());
    const QByteArray after = WithValues(file.bytes, values);
    // Only a file that was read can count as unchanged. A missing one is saved even when every
    // value is a default, and from then on Read no longer turns to the older files.
    if (file.outcome == RegularFileRead::Outcome::Read && after == file.bytes)
        return std::nullopt;
    // mkpath also succeeds when the folder is already there, so no test is needed before it.
    if (!QDir().mkpath(folder_))
        return UnsavedText(Path(), QCoreApplication::translate("Preferences", "its folder cannot be made"));
    if (auto failure = SaveWholeFile(Path(), after))
        return UnsavedText(Path(), *failure);
    return std::nullopt;
}

} // namespace sorvan
