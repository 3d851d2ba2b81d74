/*
 * Checks reading and writing one key of an ini file byte for byte, and the rule that derives an
 * ini path from an executable's path. The table-driven cases put raw bytes in a fresh temporary
 * folder, make an IniFile call on that path and compare the value returned or the bytes left on
 * disk. Reading has three outcomes here: the stored value, the caller's default when file, section
 * or key is absent, and nullopt when the path exists but cannot be read. Writing answers with a
 * bool, and the failure cases also check that a file already there keeps its bytes.
 */
#include "app/IniFile.h"
#include "app/IniPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using sorvan::IniFile;

namespace {

const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("Port");

// Opened without the Text flag, so CR LF and LF reach the disk exactly as the rows spell them. The
// destructor closes and flushes the file before the caller goes on to read it.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The marker keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("value");
        // A text that no row stores, so falling back to the default can be told from reading an
        // empty value.
        const QString dflt = QStringLiteral("<default>");
        QTest::newRow("empty file") << QByteArray("") << dflt;
        QTest::newRow("plain") << QByteArray("[Settings]\r\nPort=COM3\r\n") << "COM3";
        QTest::newRow("LF only") << QByteArray("[Settings]\nPort=COM3\n") << "COM3";
        QTest::newRow("no final line end") << QByteArray("[Settings]\r\nPort=COM3") << "COM3";
        QTest::newRow("other cases") << QByteArray("[SETTINGS]\r\nport=COM4\r\n") << "COM4";
        QTest::newRow("blanks around names") << QByteArray("  [ Settings ]  \r\n  Port  =COM5\r\n") << "COM5";
        // A key that is present with nothing after the equals sign counts as stored: the result is
        // empty, not the default.
        QTest::newRow("empty value") << QByteArray("[Settings]\r\nPort=\r\n") << "";
        QTest::newRow("blank value") << QByteArray("[Settings]\r\nPort=   \r\n") << "";
        QTest::newRow("blanks around value") << QByteArray("[Settings]\r\nPort=  COM6 \t\r\n") << "COM6";
        // Blanks are trimmed outside the quotes only, so the ones inside the pair survive its
        // removal.
        QTest::newRow("double quotes") << QByteArray("[Settings]\r\nPort=\" COM7 \"\r\n") << " COM7 ";
        QTest::newRow("single quotes") << QByteArray("[Settings]\r\nPort='COM7'\r\n") << "COM7";
        // Only the outer pair goes: ""COM7"" becomes "COM7" with one quote left on each side.
        QTest::newRow("one pair only") << QByteArray("[Settings]\r\nPort=\"\"COM7\"\"\r\n") << "\"COM7\"";
        QTest::newRow("unmatched quote kept") << QByteArray("[Settings]\r\nPort=\"COM7\r\n") << "\"COM7";
        // The text begins with a, so its closing quote has no partner at the start and nothing is
        // stripped.
        QTest::newRow("quotes inside kept") << QByteArray("[Settings]\r\nPort=a\"b\"\r\n") << "a\"b\"";
        QTest::newRow("path value") << QByteArray("[Settings]\r\nPort=/dev/pts/3\r\n") << "/dev/pts/3";
        // The line is split at its first equals sign; later ones belong to the value.
        QTest::newRow("equals in value") << QByteArray("[Settings]\r\nPort=a=b\r\n") << "a=b";
        QTest::newRow("missing section") << QByteArray("[Other]\r\nPort=COM3\r\n") << dflt;
        QTest::newRow("missing key") << QByteArray("[Settings]\r\nBaud=9600\r\n") << dflt;
        // The next header ends the section, so the Port under [Other] must not be found.
        QTest::newRow("key of another section")
            << QByteArray("[Settings]\r\nBaud=1\r\n[Other]\r\nPort=COM3\r\n") << dflt;
        QTest::newRow("key before any section") << QByteArray("Port=COM3\r\n[Settings]\r\n") << dflt;
        QTest::newRow("commented key") << QByteArray("[Settings]\r\n;Port=COM3\r\n") << dflt;
        QTest::newRow("first of two keys")
            << QByteArray("[Settings]\r\nPort=COM3\r\nPort=COM4\r\n") << "COM3";
        // A header without its closing bracket opens no section, and lines without an equals sign
        // are passed over until the real header and key turn up.
        QTest::newRow("odd lines around")
            << QByteArray("garbage\r\n[Settings\r\nx\r\n[Settings]\r\n;c\r\nno equals\r\nPort=COM8\r\n")
            << "COM8";
        // A lone F6 byte is not valid UTF-8, so the value is taken as Latin-1. The next row spells
        // the same letter as the valid pair C3 B6, and both must give the same text.
        QTest::newRow("Latin-1 bytes")
            << QByteArray("[Settings]\r\nPort=K\xf6m\r\n") << QStringLiteral("K\u00f6m");
        QTest::newRow("UTF-8 bytes") << QByteArray("[Settings]\r\nPort=K\xc3\xb6m\r\n")
                                     << QStringLiteral("K\u00f6m");
        // Of 3000 characters the first 2047 are kept; the next row pins the limit from the other
        // side, where exactly 2047 lose nothing.
        QTest::newRow("cut to 2047") << QByteArray("[Settings]\r\nPort=" + QByteArray(3000, 'x') + "\r\n")
                                     << QString(2047, QLatin1Char('x'));
        QTest::newRow("2047 kept whole") << QByteArray("[Settings]\r\nPort=" + QByteArray(2047, 'y') + "\r\n")
                                         << QString(2047, QLatin1Char('y'));
    }
    void reads() {
        QFETCH(QByteArray, file);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, file));
        QCOMPARE(IniFile(path).ReadString(Section, Key, "<default>"), std::optional<QString>(value));
    }

    void missingFileYieldsDefault() {
        QTemporaryDir dir;
        QCOMPARE(IniFile(dir.filePath("none.ini")).ReadString(Section, Key, "COM1"),
                 std::optional<QString>("COM1"));
        // A missing folder counts as a missing file, not as a read error.
        QCOMPARE(IniFile(dir.filePath("no/such/dir.ini")).ReadString(Section, Key, "COM1"),
                 std::optional<QString>("COM1"));
        QVERIFY(!QFile::exists(dir.filePath("none.ini"))); // reading creates nothing
    }

    void unreadableFileIsReported() {
        QTemporaryDir dir;
        // A folder where the file should be exists but cannot be read as a file.
        QVERIFY(QDir(dir.path()).mkdir("sorvan.ini"));
        // The default must not be returned here, or a caller could not tell an unreadable file
        // from one that is not there.
        QCOMPARE(IniFile(dir.filePath("sorvan.ini")).ReadString(Section, Key, "COM1"), std::nullopt);
    }

    void writes_data() {
        QTest::addColumn<QByteArray>("before"); // "<none>": no file
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray("<none>") << "COM3"
                                 << QByteArray("[Settings]\r\nPort=COM3\r\n");
        QTest::newRow("empty file") << QByteArray("") << "COM3" << QByteArray("[Settings]\r\nPort=COM3\r\n");
        // Only the Port line inside [Settings] changes; the comment, the neighbouring keys and the
        // Port of [Other] keep their bytes.
        QTest::newRow("replace in place")
            << QByteArray("; my lab\r\n[Settings]\r\nA=1\r\nPort=COM1\r\nB=2\r\n[Other]\r\nPort=X\r\n")
            << "COM3"
            << QByteArray("; my lab\r\n[Settings]\r\nA=1\r\nPort=COM3\r\nB=2\r\n[Other]\r\nPort=X\r\n");
        // The key line is rebuilt with the caller's spelling and no blanks, while the header keeps
        // its own lower case.
        QTest::newRow("other cases and blanks rewritten")
            << QByteArray("[settings]\r\n  port = COM1  \r\n") << "COM2"
            << QByteArray("[settings]\r\nPort=COM2\r\n");
        // The replaced line keeps the line end it had, so an LF file does not become a mix.
        QTest::newRow("LF file keeps LF elsewhere")
            << QByteArray("[Settings]\nPort=COM1\n[B]\nx=1\n") << "COM2"
            << QByteArray("[Settings]\nPort=COM2\n[B]\nx=1\n");
        QTest::newRow("value written unchanged") << QByteArray("[Settings]\r\nPort=COM1\r\n") << " COM2 "
                                                 << QByteArray("[Settings]\r\nPort= COM2 \r\n");
        QTest::newRow("empty value") << QByteArray("[Settings]\r\nPort=COM1\r\n") << ""
                                     << QByteArray("[Settings]\r\nPort=\r\n");
        // The new key follows the last non-blank line of the section, so the empty line still
        // separates it from [Other].
        QTest::newRow("key added at end of its section")
            << QByteArray("[Settings]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n") << "COM3"
            << QByteArray("[Settings]\r\nA=1\r\nPort=COM3\r\n\r\n[Other]\r\nB=2\r\n");
        // The last line must first get a line end; without it the result would run together as
        // A=1Port=COM3.
        QTest::newRow("key added to last section without line end")
            << QByteArray("[Other]\r\nB=2\r\n[Settings]\r\nA=1") << "COM3"
            << QByteArray("[Other]\r\nB=2\r\n[Settings]\r\nA=1\r\nPort=COM3\r\n");
        QTest::newRow("key added to empty section") << QByteArray("[Settings]\r\n[Other]\r\n") << "COM3"
                                                    << QByteArray("[Settings]\r\nPort=COM3\r\n[Other]\r\n");
        QTest::newRow("commented key left alone") << QByteArray("[Settings]\r\n;Port=COM9\r\n") << "COM3"
                                                  << QByteArray("[Settings]\r\n;Port=COM9\r\nPort=COM3\r\n");
        QTest::newRow("section added at end")
            << QByteArray("[Other]\r\nodd line\r\n") << "COM3"
            << QByteArray("[Other]\r\nodd line\r\n[Settings]\r\nPort=COM3\r\n");
        QTest::newRow("section added after last line without end")
            << QByteArray("[Other]\r\nx=1") << "COM3"
            << QByteArray("[Other]\r\nx=1\r\n[Settings]\r\nPort=COM3\r\n");
        // FF FE is not valid UTF-8, so untouched lines have to be carried over as bytes; decoding
        // and encoding them again would alter them.
        QTest::newRow("odd bytes survive")
            << QByteArray("\xff\xfe junk\r\n[Settings]\r\nPort=COM1\r\n\t\r\n") << "COM3"
            << QByteArray("\xff\xfe junk\r\n[Settings]\r\nPort=COM3\r\n\t\r\n");
        QTest::newRow("non-ASCII value as UTF-8") << QByteArray("") << QStringLiteral("K\u00f6m")
                                                  << QByteArray("[Settings]\r\nPort=K\xc3\xb6m\r\n");
    }
    void writes() {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        if (before != "<none>")
            QVERIFY(WriteBytes(path, before));
        QVERIFY(IniFile(path).WriteString(Section, Key, value));
        QCOMPARE(ReadBytes(path), after);
        // A written value reads back, with the blanks around it dropped.
        QCOMPARE(IniFile(path).ReadString(Section, Key, "<default>"),
                 std::optional<QString>(value.trimmed()));
        // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"sorvan.ini"}); // no leftovers
    }

    void failingWritesReportFalse_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("folder missing") << "no-such-folder/sorvan.ini";
        QTest::newRow("folder is a file") << "plain-file/sorvan.ini";
        QTest::newRow("target is a folder") << "a-folder";
    }
    void failingWritesReportFalse() {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath("plain-file"), "x"));
        QVERIFY(QDir(dir.path()).mkdir("a-folder"));
        QVERIFY(!IniFile(dir.filePath(relativePath)).WriteString(Section, Key, "COM3"));
        // The plain file used as a folder in one of the rows must come through untouched.
        QCOMPARE(ReadBytes(dir.filePath("plain-file")), QByteArray("x"));
    }

    // Written as it is, this value would end its line and open a new section. It is refused as a
    // whole rather than cut at the line end.
    void valueThatWouldBreakLinesIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM1\r\n"));
        QVERIFY(!IniFile(path).WriteString(Section, Key, "COM2\r\n[Evil]"));
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=COM1\r\n"));
    }

    void readOnlyFileIsLeftAlone() {
        if (geteuid() == 0)
            QSKIP("root may write any file, so read-only protection cannot be shown");
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM1\r\n"));
        // The folder stays writable, so renaming a new file over this one would succeed on Unix;
        // the write has to respect the file's own permission.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(!IniFile(path).WriteString(Section, Key, "COM2"));
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=COM1\r\n"));
    }

    void iniPath_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("ini");
        QTest::newRow("no extension") << "/opt/lab/sorvan"
                                      << "/opt/lab/sorvan.ini";
        QTest::newRow("extension replaced") << "/x/console.exe"
                                            << "/x/console.ini";
        // A dot in a folder name is not an extension: cutting at the last dot of the whole path
        // would give /opt/lab.ini.
        QTest::newRow("dotted folder, no extension") << "/opt/lab.d/sorvan"
                                                     << "/opt/lab.d/sorvan.ini";
        QTest::newRow("dotted folder and extension") << "/opt/lab.d/sorvan.bin"
                                                     << "/opt/lab.d/sorvan.ini";
        // Only the part after the last dot is replaced, so .3 goes and .1 stays.
        QTest::newRow("last dot of the name") << "/x/sorvan.1.3"
                                              << "/x/sorvan.1.ini";
        // A leading dot starts the name instead of an extension; otherwise the result would be
        // /x/.ini.
        QTest::newRow("hidden file name") << "/x/.sorvan"
                                          << "/x/.sorvan.ini";
        QTest::newRow("bare name") << "sorvan"
                                   << "sorvan.ini";
    }
    void iniPath() {
        QFETCH(QString, executable);
        QFETCH(QString, ini);
        QCOMPARE(sorvan::IniPathFor(executable), ini);
    }

    // The application path needs a QCoreApplication, which the appless main below does not create.
    // argc and argv are declared first because they must outlive the object that refers to them.
    void applicationIniPath() {
        int argc = 1;
        char name[] = "tst";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        const QString path = sorvan::ApplicationIniPath();
        QCOMPARE(path, QCoreApplication::applicationFilePath() + ".ini"); // the test binary has no extension
    }
};

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
