/*
 * Converts set-ups to and from name=value text and keeps each one as a file in a single folder.
 * The token tables tie the words in the file to flags and serve both directions, so a word changed
 * there changes reading and writing together. Save derives the path and the text from the set-up's
 * name; Load checks the bytes, parses them and then puts the requested name in place of the one in
 * the text. An unset flag is not written, and a flag the text does not mention stays unset, so
 * "leave as it is" survives a round trip.
 */
#include "lesson/SetupFile.h"

#include "files/FileRemoval.h"
#include "files/RegularFile.h"
#include "files/WholeFileSave.h"
#include "lesson/SafeFileName.h"
#include "protocol/KeyTable.h"
#include "protocol/SourceKeys.h"
#include "protocol/StateFlags.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace sorvan {

namespace {

const QString Suffix = QStringLiteral(".setup");


// The flag is an index into Setup::wanted.
struct Token {
    const char* text;
    int flag;
};

// The switched functions by the names the file uses; students are "S1" to "S24".
constexpr std::array<Token, 9> SwitchTokens{{
    {"G1", StateFlag::GroupG1},
    {"G2", StateFlag::GroupG2},
    {"All", StateFlag::GroupAll},
    {"Beep", StateFlag::Beep},
    {"Pair", StateFlag::PairMode},
    {"Mic", StateFlag::Mic},
    {"Listen", StateFlag::Listen},
    {"Play", StateFlag::PlayingOn},
    {"Rec", StateFlag::RecordingOn},
}};
// Players and recorders need separate tables because "Tape1", "Tape2" and "PC" occur in both with
// different flags. The key of the line, Player or Recorder, decides which table is searched.
constexpr std::array<Token, 5> PlayerTokens{{
    {"Tape1", StateFlag::PlayTape1},
    {"Tape2", StateFlag::PlayTape2},
    {"CD", StateFlag::PlayCd},
    {"TV", StateFlag::PlayTv},
    {"PC", StateFlag::PlayPc},
}};
constexpr std::array<Token, 3> RecorderTokens{{
    {"Tape1", StateFlag::RecTape1},
    {"Tape2", StateFlag::RecTape2},
    {"PC", StateFlag::RecPc},
}};

// The inverse of SwitchFlag; a flag that has no name gives an empty string.
QString SwitchName(int flag) {
    for (int student = 1; student <= StudentCount; ++student)
        if (StudentFlag(student) == flag)
            return QStringLiteral("S%1").arg(student);
    for (const Token& t : SwitchTokens)
        if (t.flag == flag)
            return QString::fromLatin1(t.text);
    return {};
}

// Case is ignored, so "s3" and "mic" are accepted, but the number must be written plainly: "S03"
// matches nothing. The result is used as an index, so callers must test for -1 first.
int SwitchFlag(const QString& name) {
    for (int student = 1; student <= StudentCount; ++student)
        if (name.compare(QStringLiteral("S%1").arg(student), Qt::CaseInsensitive) == 0)
            return StudentFlag(student);
    for (const Token& t : SwitchTokens)
        if (name.compare(QLatin1String(t.text), Qt::CaseInsensitive) == 0)
            return t.flag;
    return -1;
}

template <std::size_t N> int SourceFlag(const std::array<Token, N>& tokens, const QString& name) {
    for (const Token& t : tokens)
        if (name.compare(QLatin1String(t.text), Qt::CaseInsensitive) == 0)
            return t.flag;
    return -1;
}

// Gives the first wanted source in table order, or an empty string when none is wanted. A wish of
// "off" counts as none.
template <std::size_t N> QString SourceName(const std::array<Token, N>& tokens, const Setup& setup) {
    for (const Token& t : tokens)
        if (setup.wanted[std::size_t(t.flag)].value_or(false))
            return QString::fromLatin1(t.text);
    return {};
}

bool IsSourceFlag(int flag) {
    const auto is = [flag](const SourceKey& s) { return s.flag == flag; };
    return std::any_of(PlayerKeys.begin(), PlayerKeys.end(), is) ||
           std::any_of(RecorderKeys.begin(), RecorderKeys.end(), is);
}

} // namespace

QByteArray WriteSetupText(const Setup& setup) {
    QStringList on, off;
    for (const auto& key : ConsoleKeys) {
        const auto& want = setup.wanted[std::size_t(key.lampFlag)];
        // Sources are left out of the On and Off lists because they get their own Player and
        // Recorder lines below.
        if (!want || IsSourceFlag(key.lampFlag))
            continue;
        (*want ? on : off) << SwitchName(key.lampFlag);
    }
    // simplified() turns line breaks into spaces, so a name cannot begin a line of its own: "A", a
    // break and "On=S1" are written as "Name=A On=S1". The three texts go into one arg() call, so
    // a "%2" inside the name is not taken for a placeholder.
    QString text = QStringLiteral("Name=%1\nOn=%2\nOff=%3\n")
                       .arg(QString::fromStdString(setup.name).simplified(), on.join(u','), off.join(u','));
    // Without a wanted player the line is omitted, which reads back as "leave the player as it
    // is".
    if (const QString player = SourceName(PlayerTokens, setup); !player.isEmpty())
        text += QStringLiteral("Player=%1\n").arg(player);
    if (const QString recorder = SourceName(RecorderTokens, setup); !recorder.isEmpty())
        text += QStringLiteral("Recorder=%1\n").arg(recorder);
    return text.toUtf8();
}

Setup ReadSetupText(const QByteArray& bytes, QStringList* problems) {
    Setup setup;
    // Without a list the messages are dropped, and the parsing goes on in the same way.
    const auto problem = [problems](int line, const QString& what) {
        if (problems)
            *problems << QCoreApplication::translate("SetupFile", "line %1: %2").arg(line).arg(what);
    };
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        problem(1, QCoreApplication::translate("SetupFile", "the text is not UTF-8"));
        return setup;
    }
    // A byte order mark left in place would become part of the first key, and "Name" would not be
    // recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines and comments are counted too, so the numbers agree with those in a text
        // editor.
        const int number = int(i) + 1;
        // Trimming also removes the carriage return of files with Windows line ends.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first '=' divides the line, so a value may contain more of them: "Name=a=b" gives
        // "a=b". Keys, unlike the words in the values, must match in case, so "on=S1" is reported
        // as not known.
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        if (eq < 0) {
            problem(number, QCoreApplication::translate("SetupFile", "\"%1\" is not of the form name=value").arg(line));
        } else if (key == u"Name") {
            setup.name = value.toStdString();
        } else if (key == u"On" || key == u"Off") {
            // Empty parts are skipped because WriteSetupText itself writes "On=" when nothing is
            // on. When a function is named twice the later mention wins: S1 under On and then
            // under Off ends as off.
            for (const QString& item : value.split(u',', Qt::SkipEmptyParts)) {
                const int flag = SwitchFlag(item.trimmed());
                if (flag < 0)
                    problem(number, QCoreApplication::translate("SetupFile", "\"%1\" is not a function of the console").arg(item.trimmed()));
                else
                    setup.wanted[std::size_t(flag)] = key == u"On";
            }
        } else if (key == u"Player" || key == u"Recorder") {
            // Player and recorder lines can only ask for a source; they have no way to write
            // "off", in line with what Setup allows.
            const int flag =
                key == u"Player" ? SourceFlag(PlayerTokens, value) : SourceFlag(RecorderTokens, value);
            if (flag < 0)
                problem(
                    number,
                    QCoreApplication::translate("SetupFile", "\"%1\" is not a %2")
                        .arg(value, key == u"Player" ? QCoreApplication::translate("SetupFile", "player")
                                                     : QCoreApplication::translate("SetupFile", "recorder")));
            else
                setup.wanted[std::size_t(flag)] = true;
        } else {
            problem(number, QCoreApplication::translate("SetupFile", "\"%1\" is not known").arg(key));
        }
    }
    return setup;
}

SetupStore::SetupStore()
    : SetupStore(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/sorvan/setups")) {}

SetupStore::SetupStore(QString folder) : folder_(std::move(folder)) {}

QString SetupStore::PathOf(const QString& name) const {
    return folder_ + u'/' + FileNameOfTitle(name, Suffix);
}

QStringList SetupStore::Names() const {
    QStringList names;
    // QDir::System brings in entries such as broken links, which QDir::Files alone would hide.
    for (const QString& file : QDir(folder_).entryList({u'*' + Suffix}, QDir::Files | QDir::System))
        names << TitleOfFileName(file, Suffix);
    SortNaturally(names);
    return names;
}

SetupFileLoad SetupStore::Load(const QString& name) const {
    const QString path = PathOf(name);
    const RegularFileRead file = ReadRegularFile(path, SetupFileMaxBytes);
    if (file.outcome != RegularFileRead::Outcome::Read) {
        // A missing file is worded here; for the other outcomes the reader's own reason is passed
        // on.
        const QString why = file.outcome == RegularFileRead::Outcome::Missing
                                ? QCoreApplication::translate("SetupFile", "it does not exist")
                                : file.failure;
        return {std::nullopt, {}, UnreadableFileText(path, why)};
    }
    // Bytes no text has: whatever this is, it is no set-up, and nothing of it is applied.
    if (!IsUtf8Text(file.bytes)) {
        // Tested ahead of ReadSetupText, which would hand back an empty set-up with one problem;
        // here the caller gets no set-up and a failure text.
        const QString why = QCoreApplication::translate("SetupFile", "it is not a set-up");
        return {std::nullopt, {}, UnreadableFileText(path, why)};
    }
    QStringList problems;
    Setup setup = ReadSetupText(file.bytes, &problems);
    setup.name = name.toStdString(); // the file's name is the set-up's name
    return {std::move(setup), std::move(problems), {}};
}

std::optional<QString> SetupStore::Save(const Setup& setup) const {
    // The same simplification as in WriteSetupText, so the file name and the Name line agree: "
    // Pair   work " is saved as "Pair work". A name of spaces alone becomes empty and is refused
    // before a folder is made.
    const QString name = QString::fromStdString(setup.name).simplified();
    if (name.isEmpty())
        return QCoreApplication::translate("SetupFile", "A set-up needs a name.");
    if (!QDir().mkpath(folder_))
        return QCoreApplication::translate("SetupFile", "The folder %1 cannot be made.").arg(folder_);
    return SaveWholeFile(PathOf(name), WriteSetupText(setup));
}

std::optional<QString> SetupStore::Remove(const QString& name) const {
    return RemoveFile(PathOf(name));
}

} // namespace sorvan
