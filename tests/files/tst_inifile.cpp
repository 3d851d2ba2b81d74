/*
 * Checks IniFile on real files in temporary folders, comparing whole file contents byte for byte,
 * so that a save is seen to change one entry and leave everything around it alone. Most cases are
 * table rows that give the bytes on disk and the expected value or the expected bytes afterwards.
 * Each call goes through a newly made IniFile, so a value read back after a save comes from the
 * disk and not from an object's memory. The later tests look at what bytes alone do not show:
 * whether the file was touched, how much memory was used, and what a full disk or a folder without
 * write permission does. The rules that derive the settings path from the executable's path are
 * checked at the end.
 */
#include "AsOrdinaryUser.h"
#include "files/IniFile.h"
#include "app/IniPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using sorvan::IniFile;

namespace {

// The tables spell this section and key out in their bytes, so a change here has to be made in the
// rows as well.
const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("Port");

// True only if the file opened and took every byte. An existing file is emptied first, and it is
// closed on return, before the code under test opens it.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
// empty contents cannot pass by accident.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. Every row makes its own temporary folder, so no row depends on what
// another left behind.
class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("value");
        // A row that expects this marker says that the entry was not found. An entry that is
        // present but empty gives an empty string instead, as the rows for empty and blank values
        // show.
        const QString dflt = QStringLiteral("<default>");
        QTest::newRow("empty file") << QByteArray("") << dflt;
        QTest::newRow("plain") << QByteArray("[Settings]\r\nPort=COM3\r\n") << "COM3";
        QTest::newRow("LF only") << QByteArray("[Settings]\nPort=COM3\n") << "COM3";
        QTest::newRow("no final line end") << QByteArray("[Settings]\r\nPort=COM3") << "COM3";
        QTest::newRow("other cases") << QByteArray("[SETTINGS]\r\nport=COM4\r\n") << "COM4";
        QTest::newRow("blanks around names") << QByteArray("  [ Settings ]  \r\n  Port  =COM5\r\n") << "COM5";
        QTest::newRow("empty value") << QByteArray("[Settings]\r\nPort=\r\n") << "";
        QTest::newRow("blank value") << QByteArray("[Settings]\r\nPort=   \r\n") << "";
        QTest::newRow("blanks around value") << QByteArray("[Settings]\r\nPort=  COM6 \t\r\n") << "COM6";
        // Blanks outside the quotes are dropped and those inside are kept, so quoting is the way
        // to hold a value with blanks at its ends.
        QTest::newRow("double quotes") << QByteArray("[Settings]\r\nPort=\" COM7 \"\r\n") << " COM7 ";
        QTest::newRow("single quotes") << QByteArray("[Settings]\r\nPort='COM7'\r\n") << "COM7";
        // Only the outer pair goes: two quotes on each side leave one on each side.
        QTest::newRow("one pair only") << QByteArray("[Settings]\r\nPort=\"\"COM7\"\"\r\n") << "\"COM7\"";
        QTest::newRow("unmatched quote kept") << QByteArray("[Settings]\r\nPort=\"COM7\r\n") << "\"COM7";
        QTest::newRow("quotes inside kept") << QByteArray("[Settings]\r\nPort=a\"b\"\r\n") << "a\"b\"";
        QTest::newRow("path value") << QByteArray("[Settings]\r\nPort=/dev/pts/3\r\n") << "/dev/pts/3";
        QTest::newRow("equals in value") << QByteArray("[Settings]\r\nPort=a=b\r\n") << "a=b";
        QTest::newRow("missing section") << QByteArray("[Other]\r\nPort=COM3\r\n") << dflt;
        QTest::newRow("missing key") << QByteArray("[Settings]\r\nBaud=9600\r\n") << dflt;
        QTest::newRow("key of another section")
            << QByteArray("[Settings]\r\nBaud=1\r\n[Other]\r\nPort=COM3\r\n") << dflt;
        QTest::newRow("key before any section") << QByteArray("Port=COM3\r\n[Settings]\r\n") << dflt;
        QTest::newRow("commented key") << QByteArray("[Settings]\r\n;Port=COM3\r\n") << dflt;
        // The first of two equal keys wins, so a later duplicate has no effect on reading.
        QTest::newRow("first of two keys")
            << QByteArray("[Settings]\r\nPort=COM3\r\nPort=COM4\r\n") << "COM3";
        // Lines that are neither a complete section header nor a key with an equals sign are
        // passed over and do not stop the search.
        QTest::newRow("odd lines around")
            << QByteArray("garbage\r\n[Settings\r\nx\r\n[Settings]\r\n;c\r\nno equals\r\nPort=COM8\r\n")
            << "COM8";
        // The byte F6 followed by a plain letter is not valid UTF-8, so the value is taken as
        // Latin-1. The next row holds the same letter as the valid pair C3 B6, and both must give
        // the same text.
        QTest::newRow("Latin-1 bytes")
            << QByteArray("[Settings]\r\nPort=K\xf6m\r\n") << QStringLiteral("K\u00f6m");
        QTest::newRow("UTF-8 bytes") << QByteArray("[Settings]\r\nPort=K\xc3\xb6m\r\n")
                                     << QStringLiteral("K\u00f6m");
        // Of 3000 bytes the first 2047 are returned. The last row of the table stands right on
        // that limit and must lose nothing.
        QTest::newRow("cut to 2047") << QByteArray("[Settings]\r\nPort=" + QByteArray(3000, 'x') + "\r\n")
                                     << QString(2047, QLatin1Char('x'));
        QTest::newRow("byte-order mark before the section")
            << QByteArray("\xef\xbb\xbf[Settings]\r\nPort=COM3\r\n") << "COM3";
        // One mark is skipped. The second stays part of the first line, which then no longer reads
        // as a section header, so the key belongs to no section.
        QTest::newRow("byte-order mark only at the start")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[Settings]\r\nPort=COM3\r\n") << dflt;
        QTest::newRow("2047 kept whole") << QByteArray("[Settings]\r\nPort=" + QByteArray(2047, 'y') + "\r\n")
                                         << QString(2047, QLatin1Char('y'));
    }
    void reads() {
        QFETCH(QByteArray, file);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, file));
        // The expected value is wrapped in an optional because ReadString gives nullopt for a file
        // it could not read; such a failure must not pass for the default.
        QCOMPARE(IniFile(path).ReadString(Section, Key, "<default>"), std::optional<QString>(value));
    }

    void missingFileYieldsDefault() {
        QTemporaryDir dir;
        QCOMPARE(IniFile(dir.filePath("none.ini")).ReadString(Section, Key, "COM1"),
                 std::optional<QString>("COM1"));
        // A missing folder counts as a missing file: the default comes back, not the nullopt of a
        // failed read.
        QCOMPARE(IniFile(dir.filePath("no/such/dir.ini")).ReadString(Section, Key, "COM1"),
                 std::optional<QString>("COM1"));
        QVERIFY(!QFile::exists(dir.filePath("none.ini"))); // reading creates nothing
    }

    void unreadableFileIsReported() {
        QTemporaryDir dir;
        // A folder where the file should be exists but cannot be read as a file.
        QVERIFY(QDir(dir.path()).mkdir("sorvan.ini"));
        // The caller's default is withheld here, so a file that exists but cannot be read can be
        // told from one that was never written.
        QCOMPARE(IniFile(dir.filePath("sorvan.ini")).ReadString(Section, Key, "COM1"), std::nullopt);
    }

    void writes_data() {
        QTest::addColumn<QByteArray>("before"); // "<none>": no file
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray("<none>") << "COM3"
                                 << QByteArray("[Settings]\r\nPort=COM3\r\n");
        QTest::newRow("empty file") << QByteArray("") << "COM3" << QByteArray("[Settings]\r\nPort=COM3\r\n");
        // The key of the same name under [Other] has to keep its value, so the search for the line
        // to replace must end with the section.
        QTest::newRow("replace in place")
            << QByteArray("; my lab\r\n[Settings]\r\nA=1\r\nPort=COM1\r\nB=2\r\n[Other]\r\nPort=X\r\n")
            << "COM3"
            << QByteArray("; my lab\r\n[Settings]\r\nA=1\r\nPort=COM3\r\nB=2\r\n[Other]\r\nPort=X\r\n");
        // The key's line is written anew in the caller's spelling and without blanks, while the
        // section header keeps the case it had.
        QTest::newRow("other cases and blanks rewritten")
            << QByteArray("[settings]\r\n  port = COM1  \r\n") << "COM2"
            << QByteArray("[settings]\r\nPort=COM2\r\n");
        // The replaced line keeps its own line end too: it ended in LF before and does so
        // afterwards. CRLF is for lines that are added.
        QTest::newRow("LF file keeps LF elsewhere")
            << QByteArray("[Settings]\nPort=COM1\n[B]\nx=1\n") << "COM2"
            << QByteArray("[Settings]\nPort=COM2\n[B]\nx=1\n");
        // Blanks go into the file as given, without quotes around them, so a later read drops
        // them.
        QTest::newRow("value written unchanged") << QByteArray("[Settings]\r\nPort=COM1\r\n") << " COM2 "
                                                 << QByteArray("[Settings]\r\nPort= COM2 \r\n");
        QTest::newRow("empty value") << QByteArray("[Settings]\r\nPort=COM1\r\n") << ""
                                     << QByteArray("[Settings]\r\nPort=\r\n");
        // The new key goes after the last line of the section that is not blank, so the empty line
        // before [Other] still separates the two sections.
        QTest::newRow("key added at end of its section")
            << QByteArray("[Settings]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n") << "COM3"
            << QByteArray("[Settings]\r\nA=1\r\nPort=COM3\r\n\r\n[Other]\r\nB=2\r\n");
        // The last line has no end, so it is given one first; otherwise the new key would run on
        // from A=1.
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
        // The bytes FF FE are not valid UTF-8. They survive only if the file is edited as bytes
        // and not decoded and encoded again.
        QTest::newRow("odd bytes survive")
            << QByteArray("\xff\xfe junk\r\n[Settings]\r\nPort=COM1\r\n\t\r\n") << "COM3"
            << QByteArray("\xff\xfe junk\r\n[Settings]\r\nPort=COM3\r\n\t\r\n");
        QTest::newRow("byte-order mark kept")
            << QByteArray("\xef\xbb\xbf[Settings]\r\nPort=COM1\r\n") << "COM3"
            << QByteArray("\xef\xbb\xbf[Settings]\r\nPort=COM3\r\n");
        // The mark has to stay in front of the new header, since it is skipped only at the very
        // start of a file.
        QTest::newRow("byte-order mark only")
            << QByteArray("\xef\xbb\xbf") << "COM3" << QByteArray("\xef\xbb\xbf[Settings]\r\nPort=COM3\r\n");
        QTest::newRow("byte-order mark, section added")
            << QByteArray("\xef\xbb\xbf[Other]\r\nx=1") << "COM3"
            << QByteArray("\xef\xbb\xbf[Other]\r\nx=1\r\n[Settings]\r\nPort=COM3\r\n");
        QTest::newRow("non-ASCII value as UTF-8") << QByteArray("") << QStringLiteral("K\u00f6m")
                                                  << QByteArray("[Settings]\r\nPort=K\xc3\xb6m\r\n");
    }
    void writes() {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        // For the row without a file the write itself has to create it.
        if (before != "<none>")
            QVERIFY(WriteBytes(path, before));
        QVERIFY(IniFile(path).WriteString(Section, Key, value));
        QCOMPARE(ReadBytes(path), after);
        // A written value reads back, with the blanks around it dropped.
        QCOMPARE(IniFile(path).ReadString(Section, Key, "<default>"),
                 std::optional<QString>(value.trimmed()));
        // Hidden files are listed as well, so a temporary file whose name starts with a dot would
        // also be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"sorvan.ini"}); // no leftovers
    }

    void failingWritesReportFalse_data() {
        QTest::addColumn<QString>("relativePath");
        // None of these paths can be written whatever the permissions are, so the rows hold for
        // root too.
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
        // The plain file that stands in the place of a folder must not be replaced to make room
        // for one.
        QCOMPARE(ReadBytes(dir.filePath("plain-file")), QByteArray("x"));
    }

    void valueThatWouldBreakLinesIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM1\r\n"));
        // Written as it is, this value would end the Port line and open a section of its own. The
        // whole value is refused; nothing is cut off or escaped to make it fit.
        QVERIFY(!IniFile(path).WriteString(Section, Key, "COM2\r\n[Evil]"));
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=COM1\r\n"));
    }

    void readOnlyFileIsLeftAlone() {
        if (geteuid() == 0)
            QSKIP("root may write any file, so read-only protection cannot be shown");
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM1\r\n"));
        // Only the file is read-only; its folder still takes new files. Putting a new file in its
        // place would therefore succeed, so the save has to respect the permission of the file
        // itself.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(!IniFile(path).WriteString(Section, Key, "COM2"));
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=COM1\r\n"));
    }

    // A file that already holds the value is not written at all: same bytes, same file, same time.
    void unchangedFileIsNotRewritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        // The key is in lower case, the lines end in LF and the last has no end. A save that
        // rewrote the line would turn port into Port, so it has to compare the value and not the
        // text of the line.
        const QByteArray text = "\xef\xbb\xbf; lab\n[settings]\nport=COM3\n[Other]\nx=1";
        QVERIFY(WriteBytes(path, text));
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        QTest::qSleep(20); // a rewrite would show in the modification time
        QVERIFY(IniFile(path).WriteString(Section, Key, "COM3"));
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(ReadBytes(path), text);
        // A new file put in place of the old one would normally show as another inode number, and
        // a write into the same file as a later modification time; both are checked because either
        // alone could miss a rewrite.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    // Reading or writing a file of a million empty lines costs memory in proportion to the file (the
    // peak resident set grows by a few megabytes, not a hundred).
    void memoryInProportionToTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        const QByteArray head = "[Settings]\r\nPort=COM3\r\n";
        // The head is 23 bytes, so 1048553 line ends follow and the file is exactly 1 MiB.
        QVERIFY(WriteBytes(path, head + QByteArray(1024 * 1024 - head.size(), '\n')));
        rusage before{};
        // ru_maxrss is the highest resident size so far, in KiB on Linux, and does not go down
        // again. The difference therefore shows only growth beyond what earlier tests had already
        // reached.
        getrusage(RUSAGE_SELF, &before);
        QCOMPARE(IniFile(path).ReadString(Section, Key, "<default>"), std::optional<QString>("COM3"));
        QVERIFY(IniFile(path).WriteString(Section, Key, "COM4"));
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const long grownKiB = after.ru_maxrss - before.ru_maxrss;
        // 16 MiB is sixteen times the file, for the read and the write together. Keeping about 100
        // bytes for each line would take some 100 MB and fail.
        QVERIFY2(grownKiB < 16 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(grownKiB)));
        // The extra LF at the end of the expected text is the first of the empty lines, which
        // shows that they still follow the changed entry.
        QVERIFY(ReadBytes(path).startsWith("[Settings]\r\nPort=COM4\r\n\n"));
    }

    // A writable file in a folder that takes no new file is saved in place; nothing is left beside it.
    void writableFileInReadOnlyFolderIsSaved() {
        // Root may create files in a folder whatever its mode says, so the case exists only for an
        // ordinary user.
        SORVAN_RUN_AS_ORDINARY_USER();
        QTemporaryDir dir;
        const QString folder = dir.filePath("ro");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/sorvan.ini";
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=/dev/ttyS0\r\n[Other]\r\nx=1\r\n"));
        // Without write permission on the folder no temporary file can be made and renamed over
        // the old one, which leaves writing into the file itself.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(IniFile(path).WriteString(Section, Key, "/dev/serial/by-id/usb-Lab_Unit-if00-port0"));
        QCOMPARE(
            ReadBytes(path),
            QByteArray("[Settings]\r\nPort=/dev/serial/by-id/usb-Lab_Unit-if00-port0\r\n[Other]\r\nx=1\r\n"));
        // This value is 37 bytes shorter than the one before. If the file kept its length, the
        // last 37 bytes of the old text would still stand after the new end.
        QVERIFY(IniFile(path).WriteString(Section, Key, "COM2")); // shorter: cut to size
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=COM2\r\n[Other]\r\nx=1\r\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"sorvan.ini"});
        // The folder needs its write permission back, or the temporary folder could not be removed
        // with the file inside.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A save on a file system filled to the last byte fails, says why, and leaves the old file whole:
    // a small tmpfs, and a small ext4 image (delayed allocation: a full disk shows only at write-back).
    void saveOnFullFileSystemKeepsOldFile_data() {
        QTest::addColumn<QString>("fileSystem");
        QTest::newRow("tmpfs") << "tmpfs";
        QTest::newRow("ext4") << "ext4";
    }
    void saveOnFullFileSystemKeepsOldFile() {
        QFETCH(QString, fileSystem);
        if (geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath("mnt");
        QVERIFY(QDir().mkdir(mountPoint));
        // True only if the program ended normally with code 0 within a minute. Its error output
        // goes to the test's own, so the reason for a failed mount can be read there.
        const auto run = [](const QString& program, const QStringList& arguments) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(program, arguments);
            return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        bool mounted = false;
        if (fileSystem == "tmpfs") {
            mounted = run("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mountPoint});
        } else {
            const QString image = dir.filePath("fs.img");
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(4 * 1024 * 1024));
            f.close();
            // With folders given, only those are searched and not PATH, which may lack the sbin
            // folders.
            const QString mkfs = QStandardPaths::findExecutable("mkfs.ext4", {"/usr/sbin", "/sbin"});
            if (mkfs.isEmpty())
                QSKIP("mkfs.ext4 is missing");
            // The image is an ordinary file and not a block device, which is why mkfs is told to
            // go ahead with -F.
            QVERIFY(run(mkfs, {"-q", "-F", image}));
            mounted = run("mount", {"-o", "loop", image, mountPoint});
        }
        if (!mounted)
            QSKIP("this machine does not let root mount a file system (a container without the right)");
        // Made only after a successful mount and declared after dir, so it runs before the
        // temporary folder is removed, also when a failed check leaves the test early.
        const auto unmount = qScopeGuard([&] { run("umount", {mountPoint}); });

        const QString path = mountPoint + "/sorvan.ini";
        const QByteArray old = "; the lab's settings\r\n[Settings]\r\nPort=COM1\r\n[Other]\r\nx=1\r\n";
        QVERIFY(WriteBytes(path, old));
        ::sync();
        // Fill it to the last byte, in large pieces and then byte by byte.
        {
            // Unbuffered, so that a full disk shows in the result of the write itself. The block
            // closes the filler before the save begins and before the file system is unmounted.
            QFile filler(mountPoint + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            // Each size is written until it no longer fits whole: the 64 KiB pieces fill most of
            // the space, the 4 KiB pieces most of what is left, and single bytes the rest. The
            // error is cleared after each size so that the next starts without it.
            for (const qsizetype piece : {qsizetype(64 * 1024), qsizetype(4096), qsizetype(1)}) {
                const QByteArray bytes(piece, 'x');
                while (filler.write(bytes) == piece && filler.flush())
                    ;
                filler.unsetError();
            }
            ::fsync(filler.handle());
        }
        ::sync();
        // WriteBytes returns the reason for a failure and nothing on success, the reverse of the
        // bool from WriteString: here a value is what the test wants.
        const std::optional<QString> failure =
            IniFile(path).WriteBytes(Section, Key, "/dev/serial/by-id/usb-Lab_Unit");
        QVERIFY2(failure, "the save on a full file system claimed success");
        QVERIFY2(failure->contains("No space left"), qPrintable(*failure));
        ::sync();
        // Compared after a sync, so that a failure which shows only when the data reaches the disk
        // is seen too.
        QCOMPARE(ReadBytes(path), old);
        // Only files are listed, so the lost+found folder that ext4 makes does not count, while a
        // half-written temporary file would.
        QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"filler", "sorvan.ini"}));
    }

    void iniPath_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("ini");
        QTest::newRow("no extension") << "/opt/lab/sorvan"
                                      << "/opt/lab/sorvan.ini";
        QTest::newRow("extension replaced") << "/x/console.exe"
                                            << "/x/console.ini";
        // Only a dot in the file name starts an extension. Taking the last dot of the whole path
        // would give /opt/lab.ini here.
        QTest::newRow("dotted folder, no extension") << "/opt/lab.d/sorvan"
                                                     << "/opt/lab.d/sorvan.ini";
        QTest::newRow("dotted folder and extension") << "/opt/lab.d/sorvan.bin"
                                                     << "/opt/lab.d/sorvan.ini";
        // Only the part after the last dot is replaced: .3 goes and .1 stays.
        QTest::newRow("last dot of the name") << "/x/sorvan.1.3"
                                              << "/x/sorvan.1.ini";
        // A dot at the start of the name marks a hidden file and not an extension, so .ini is
        // added and nothing is replaced.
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

    void applicationIniPath() {
        const QString path = sorvan::ApplicationIniPath();
        QCOMPARE(path, QCoreApplication::applicationFilePath() + ".ini"); // the test binary has no extension
    }
};

// Creates a QCoreApplication without a GUI, so no display is needed; applicationFilePath() in the
// last test depends on that object.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
