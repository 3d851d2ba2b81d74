// Whatever stands where the program reads a file (a pipe, a link to one, a device, a huge file, garbage,
// absurd numbers, a file it may not read, a folder), each reader of a kind of file returns at once with a
// message that names the file, takes memory bounded by the kind's limit, and writes nothing over it.
#include "AsOrdinaryUser.h"
#include "files/IniFile.h"
#include "files/UserPreferences.h"
#include "lesson/ClassStore.h"
#include "lesson/SetupFile.h"
#include "lessonui/ClassEditor.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvan;

namespace {

enum class Kind { Settings, Preferences, OlderWindowFile, OlderLessonFile, Class, Setup, Import };
enum class Hostility { Fifo, LinkToFifo, DevZero, Huge, Garbage, Absurd, Unreadable, Folder };

// What a reader made of the file: the message a person sees (empty: none), and whether it took values.
struct Outcome {
    QString message;
    bool tookValues = false;
};

// Where a kind's reader looks, in a folder of the test's own.
QString PathOf(Kind kind, const QString& folder) {
    switch (kind) {
    case Kind::Settings:
        return folder + "/sorvan.ini";
    case Kind::Preferences:
        return folder + "/preferences.ini";
    case Kind::OlderWindowFile:
        return folder + "/window.ini";
    case Kind::OlderLessonFile:
        return folder + "/lesson.conf";
    case Kind::Class:
        return folder + "/classes/7b.csv";
    case Kind::Setup:
        return folder + "/setups/Pairs.setup";
    case Kind::Import:
        return folder + "/export.csv";
    }
    return {};
}

// A well-formed file of the kind, with numbers no one could mean.
QByteArray AbsurdContent(Kind kind) {
    switch (kind) {
    case Kind::Settings:
        return {};
    case Kind::Preferences:
        return "[Preferences]\nWindowSize=2147483647x2147483647\nMaximized=1e9\nLanguage=xx\n";
    case Kind::OlderWindowFile:
        return "[Console]\nSize=@Size(1e9 32767)\nMaximized=true\n";
    case Kind::OlderLessonFile:
        return "[Lesson]\nClass=" + QByteArray(5000, 'x') + "\n"; // within the size limit, far past a name
    case Kind::Class:
    case Kind::Import:
        return "99999999999;Anna\n-1;Ben\n2147483648;Carl\n";
    case Kind::Setup:
        return "On=S99999999999,S-1,S0\nPlayer=Tape4294967297\n";
    }
    return {};
}

// Reads the file as the program does, through the kind's own reader.
Outcome Read(Kind kind, const QString& folder) {
    switch (kind) {
    case Kind::Settings: {
        const IniValueRead read = IniFile(PathOf(kind, folder)).ReadBytes("Settings", "Port");
        // The settings file's message is the fixed "Ini File Read Error" box; the reason is in failure.
        if (!read.ok)
            return {read.failure.isEmpty() ? QString() : PathOf(kind, folder) + ": " + read.failure};
        return {{}, read.value.has_value()};
    }
    case Kind::Preferences:
    case Kind::OlderWindowFile:
    case Kind::OlderLessonFile: {
        const UserPreferences preferences{PreferencesFile(folder)};
        return {preferences.Problems().join('\n'), preferences.Values() != Preferences{}};
    }
    case Kind::Class: {
        const ClassFileLoad load = ClassStore(folder + "/classes").Load("7b");
        QStringList lines{load.failure};
        for (const ClassFileProblem& problem : load.problems)
            lines << PathOf(kind, folder) + ": " + problem.reason;
        return {lines.join('\n').trimmed(), load.list.has_value()};
    }
    case Kind::Setup: {
        const SetupFileLoad load = SetupStore(folder + "/setups").Load("Pairs");
        QStringList lines{load.failure};
        for (const QString& problem : load.problems)
            lines << PathOf(kind, folder) + ": " + problem;
        return {lines.join('\n').trimmed(), load.setup.has_value()};
    }
    case Kind::Import: {
        const ClassStore store(folder + "/classes");
        ClassEditor editor(store);
        const bool read = editor.ImportFile(PathOf(kind, folder));
        bool names = false;
        for (int seat = 0; seat < SeatCount; ++seat)
            names = names || !editor.Seats->item(seat, 0)->text().isEmpty();
        return {editor.Report->toPlainText(), read && names};
    }
    }
    return {};
}

// The kind's save, where the program has one for it, after the failed read: it must leave the file be.
void SaveAfterwards(Kind kind, const QString& folder) {
    switch (kind) {
    case Kind::Settings:
        (void)IniFile(PathOf(kind, folder)).WriteBytes("Settings", "Port", "/dev/ttyUSB0");
        break;
    case Kind::Preferences: {
        UserPreferences preferences{PreferencesFile(folder)};
        Preferences changed = preferences.Values();
        changed.language = "de";
        (void)preferences.Change(changed);
        break;
    }
    default:
        break; // the older files are never written; a class or set-up is written only under its own name
    }
}

void Make(Hostility hostility, Kind kind, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    switch (hostility) {
    case Hostility::Fifo:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case Hostility::LinkToFifo:
        QCOMPARE(::mkfifo((name + ".fifo").constData(), 0600), 0);
        QCOMPARE(::symlink((name + ".fifo").constData(), name.constData()), 0);
        break;
    case Hostility::DevZero:
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        break;
    case Hostility::Huge: {
        // 200 MB that take no room on the disk.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::ftruncate(fd, 200LL * 1024 * 1024), 0);
        ::close(fd);
        break;
    }
    case Hostility::Garbage: {
        QByteArray bytes(4096, '\0');
        QRandomGenerator random(26);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        break;
    }
    case Hostility::Absurd: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(AbsurdContent(kind));
        break;
    }
    case Hostility::Unreadable: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == Kind::Class || kind == Kind::Import ? "1;Anna\n" : "[Preferences]\nLanguage=de\n");
        file.close();
        QCOMPARE(::chmod(name.constData(), 0), 0);
        break;
    }
    case Hostility::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    }
}

// What stands at the path, to see that nothing was written over: its kind, size, change time, and the
// bytes of a small regular file (read only when it is one).
QByteArray Snapshot(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    QByteArray shot = QByteArray::number(info.st_mode) + ' ' + QByteArray::number(qint64(info.st_size)) +
                      ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
                      QByteArray::number(qint64(info.st_mtim.tv_nsec));
    if (S_ISREG(info.st_mode) && info.st_size < 1024 * 1024 && (info.st_mode & S_IRUSR)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            shot += ' ' + file.readAll().toHex();
    }
    return shot;
}

qint64 PeakKilobytes() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A read that blocks is the fault looked for: the test ends with it, well inside ctest's limit.
        std::signal(SIGALRM, SIG_DFL);
    }

    void readerReturnsWithAMessage_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Hostility>("hostility");
        const std::pair<const char*, Kind> kinds[] = {
            {"settings", Kind::Settings},
            {"preferences", Kind::Preferences},
            {"older window.ini", Kind::OlderWindowFile},
            {"older lesson.conf", Kind::OlderLessonFile},
            {"class", Kind::Class},
            {"set-up", Kind::Setup},
            {"class import", Kind::Import},
        };
        const std::pair<const char*, Hostility> hostilities[] = {
            {"FIFO", Hostility::Fifo},
            {"link to a FIFO", Hostility::LinkToFifo},
            {"/dev/zero", Hostility::DevZero},
            {"huge", Hostility::Huge},
            {"garbage", Hostility::Garbage},
            {"absurd numbers", Hostility::Absurd},
            {"unreadable", Hostility::Unreadable},
            {"folder", Hostility::Folder},
        };
        for (const auto& [kindName, kind] : kinds)
            for (const auto& [hostilityName, hostility] : hostilities)
                // The settings file's text is any INI text and its port any bytes (test_ini_file): what it
                // holds is never refused, only what stands at its path.
                if (kind != Kind::Settings ||
                    (hostility != Hostility::Garbage && hostility != Hostility::Absurd))
                    QTest::addRow("%s, %s", kindName, hostilityName) << kind << hostility;
    }

    void readerReturnsWithAMessage() {
        QFETCH(Kind, kind);
        QFETCH(Hostility, hostility);
        // Root reads a file whatever its mode says: that row runs again as nobody.
        if (hostility == Hostility::Unreadable)
            SORVAN_RUN_AS_ORDINARY_USER();
        QTemporaryDir dir;
        const QString path = PathOf(kind, dir.path());
        Make(hostility, kind, path);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = Snapshot(path);

        ::alarm(60);
        const qint64 peakBefore = PeakKilobytes();
        const Outcome outcome = Read(kind, dir.path());
        const QByteArray afterRead = Snapshot(path);
        // A text file with absurd values is the teacher's file still: a later save writes its values.
        if (hostility != Hostility::Absurd)
            SaveAfterwards(kind, dir.path());
        const qint64 grown = PeakKilobytes() - peakBefore;
        ::alarm(0);

        // Memory: within the largest limit of a kind and what its parser makes of it, nowhere near the
        // 200 MB a whole huge file would take.
        QVERIFY2(grown < 64 * 1024, qPrintable(QString("%1 kB more at the peak").arg(grown)));
        QVERIFY2(!outcome.message.isEmpty(), "no message");
        QVERIFY2(outcome.message.contains(QFileInfo(path).fileName()), qPrintable(outcome.message));
        // Garbage is no values: no names on the seats, no set-up applied, no language or size taken.
        if (hostility != Hostility::Absurd && kind != Kind::Settings)
            QVERIFY2(!outcome.tookValues, qPrintable(outcome.message));
        QCOMPARE(afterRead, before);
        QCOMPARE(Snapshot(path), before);
        if (hostility == Hostility::Unreadable)
            ::chmod(QFile::encodeName(path).constData(), 0600); // so that the folder can go
    }
};

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
