// Where the settings live (beside the program, per user, an administrator's default), what is refused
// as a settings file, port values as bytes, and a failed write reported in words.
#include "AsOrdinaryUser.h"
#include "FakeLinkControl.h"
#include "ModalCloser.h"
#include "files/IniFile.h"
#include "app/MakerInfo.h"
#include "files/RegularFile.h"
#include "app/Settings.h"
#include "app/SettingsFiles.h"
#include "link/PortName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvan;
using sorvan::test::Long;

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A layout of folders as a machine has them: the program's folder, the user's config folder and two
// system config folders.
struct Machine {
    QTemporaryDir dir;
    QString Beside() const { return dir.filePath("bin/sorvan.ini"); }
    QString UserHome() const { return dir.filePath("home/.config"); }
    QString User() const { return dir.filePath("home/.config/sorvan/sorvan.ini"); }
    QString System(int n) const { return dir.filePath(QStringLiteral("xdg%1").arg(n)); }
    QString Admin(int n) const { return System(n) + "/sorvan/sorvan.ini"; }
    SettingsFiles Choose(const QString& beside, bool installed = true) const {
        return ChooseSettingsFiles(beside, installed, UserHome(), {System(1), System(2)});
    }
};

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    // Which file is read and written, for each combination of files present. An installed program's
    // folder is writable here (as it is for root): that alone never puts a file beside it.
    void location_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("write");
        QTest::newRow("portable, no file yet") << false << QStringList{} << "beside"
                                               << "beside";
        QTest::newRow("portable, user file ignored") << false << QStringList{"user", "admin1"} << "beside"
                                                     << "beside";
        QTest::newRow("installed, nothing yet") << true << QStringList{} << "user"
                                                << "user";
        QTest::newRow("installed, user file") << true << QStringList{"user", "admin1"} << "user"
                                              << "user";
        QTest::newRow("installed, admin default") << true << QStringList{"admin2"} << "admin2"
                                                  << "user";
        QTest::newRow("installed, first admin default") << true << QStringList{"admin1", "admin2"} << "admin1"
                                                        << "user";
        QTest::newRow("installed, a file beside it already")
            << true << QStringList{"beside", "user"} << "beside"
            << "beside";
    }
    void location() {
        QFETCH(bool, installed);
        QFETCH(QStringList, present);
        QFETCH(QString, read);
        QFETCH(QString, write);
        Machine m;
        QVERIFY(QDir().mkpath(QFileInfo(m.Beside()).absolutePath()));
        const auto path = [&](const QString& which) {
            return which == "beside" ? m.Beside()
                   : which == "user" ? m.User()
                                     : m.Admin(which.right(1).toInt());
        };
        for (const QString& which : present)
            QVERIFY(WriteBytes(path(which), "[Settings]\r\nPort=" + which.toLatin1() + "\r\n"));
        const SettingsFiles files = m.Choose(m.Beside(), installed);
        QCOMPARE(files.read, path(read));
        QCOMPARE(files.write, path(write));
        QCOMPARE(files.makeWriteFolder, write == "user");
    }

    // The user's file is a broken link: still the user's, not passed over for the admin default.
    void brokenUserLinkIsTheUsersFile() {
        Machine m;
        QVERIFY(QDir().mkpath(QFileInfo(m.User()).absolutePath()));
        QCOMPARE(::symlink("nowhere", QFile::encodeName(m.User()).constData()), 0);
        QVERIFY(WriteBytes(m.Admin(1), "[Settings]\r\nPort=COM3\r\n"));
        QCOMPARE(m.Choose(m.Beside()).read, m.User());
    }

    // Installed: the bin folder the build installs to, or a bin folder whose prefix holds the program's
    // desktop entry. A build tree (the tests' own folder) is not.
    void installedPrefix() {
        QVERIFY(!RunsFromInstalledPrefix(QCoreApplication::applicationDirPath()));
        QTemporaryDir dir;
        const QString bin = dir.filePath("usr/bin");
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(!RunsFromInstalledPrefix(bin));
        QVERIFY(
            WriteBytes(dir.filePath("usr/share/applications/" + QString::fromLatin1(DesktopId) + ".desktop"),
                       "[Desktop Entry]\n"));
        QVERIFY(RunsFromInstalledPrefix(bin));
        QVERIFY(QDir().mkpath(dir.filePath("usr/lib")));
        QVERIFY(!RunsFromInstalledPrefix(dir.filePath("usr/lib")));
        QVERIFY(!RunsFromInstalledPrefix(dir.filePath("usr/missing")));
    }

    // As an ordinary user, a program installed in a folder only root may write keeps its settings in
    // the user's folder, made on the first write, starting from the administrator's default.
    void installedProgramRemembersPerUser() {
        SORVAN_RUN_AS_ORDINARY_USER();
        Machine m;
        const QString beside = m.Beside();
        QVERIFY(WriteBytes(m.Admin(1), "[Settings]\r\nPort=/dev/ttyS3\r\n"));
        const SettingsFiles first = m.Choose(beside);
        QCOMPARE(first.read, m.Admin(1));
        QCOMPARE(first.write, m.User());
        FakeLinkControl link;
        ReadSettings(first, link, [] { QFAIL("unexpected read error"); });
        QCOMPARE(link.port, QString("/dev/ttyS3"));
        link.port = "/dev/serial/by-id/usb-Lab_Unit-if00";
        QVERIFY(WriteSettings(first, link.port, [](const QString& why) { QFAIL(qPrintable(why)); }));
        QCOMPARE(ReadBytes(m.User()),
                 QByteArray("[Settings]\r\nPort=/dev/serial/by-id/usb-Lab_Unit-if00\r\n"));
        QCOMPARE(ReadBytes(m.Admin(1)), QByteArray("[Settings]\r\nPort=/dev/ttyS3\r\n")); // left alone
        FakeLinkControl next;
        ReadSettings(m.Choose(beside), next, [] { QFAIL("unexpected read error"); });
        QCOMPARE(next.port, link.port);
    }

    // A write that fails says so once, in words: the port, the file and the reason.
    void failedWriteIsReported() {
        SORVAN_RUN_AS_ORDINARY_USER();
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM1\r\n"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        QStringList reports;
        QVERIFY(!WriteSettings(SettingsFiles(path), "COM4", [&](const QString& why) { reports << why; }));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains("COM4") && reports[0].contains(path) && reports[0].contains("read-only"),
                 qPrintable(reports[0]));
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=COM1\r\n"));
    }

    void writeIntoAFolderThatCannotBeMadeIsReported() {
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath("config"), "a file where the folder should be"));
        const QString user = dir.filePath("config/sorvan/sorvan.ini");
        QStringList reports;
        QVERIFY(!WriteSettings(SettingsFiles(user, user, true), "COM4",
                               [&](const QString& why) { reports << why; }));
        QCOMPARE(reports.size(), 1);
    }

    // The folder of the user's file cannot be made on a read-only file system (a read-only home): the
    // reason says so, not that some file is missing.
    void folderThatCannotBeMadeGivesTheTrueReason() {
        QCOMPARE(IniWriteErrorLine("details"), QString("Ini File Write Error: details"));
        if (geteuid() != 0)
            QSKIP("mounting a read-only file system needs root");
        QTemporaryDir dir;
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "ro,size=64k", "tmpfs", dir.path()});
        if (!mount.waitForFinished(Long) || mount.exitCode() != 0)
            QSKIP("this machine does not let root mount a file system");
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {dir.path()}); });
        const QString user = dir.filePath(".config/sorvan/sorvan.ini");
        QStringList reports;
        QVERIFY(!WriteSettings(SettingsFiles(user, user, true), "COM4",
                               [&](const QString& why) { reports << why; }));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains("Read-only file system"), qPrintable(reports[0]));
    }

    // The remembered port is written only when it differs from what the file holds, and a failure is
    // reported once a run.
    void rememberedPortSavesOnlyChanges() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=/dev/ttyS1\r\n"));
        RememberedPort remembered{SettingsFiles(path)};
        FakeLinkControl link;
        QVERIFY(remembered.Read(link, [] { QFAIL("unexpected read error"); }).ok);
        QVERIFY(QFile::remove(path)); // were it written now, the file would come back
        QStringList reports;
        const auto report = [&](const QString& line) { reports << line; };
        QVERIFY(remembered.Save("/dev/ttyS1", report));
        QVERIFY(!QFile::exists(path));
        QVERIFY(remembered.Save("/dev/ttyS2", report));
        QCOMPARE(ReadBytes(path), QByteArray("[Settings]\r\nPort=/dev/ttyS2\r\n"));

        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path)); // now it cannot be written
        QVERIFY(!remembered.Save("/dev/ttyS3", report));
        QVERIFY(!remembered.Save("/dev/ttyS4", report));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith("Ini File Write Error: ") && reports[0].contains("/dev/ttyS3"),
                 qPrintable(reports[0]));
        QVERIFY(remembered.WriteFailed());
    }

    // What stands at the settings path but is no small regular file is a read error, found without
    // reading it (a FIFO would block the start for good, /dev/zero would never end), and is left as it
    // was: the write at exit refuses it too.
    void onlySmallRegularFilesAreRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("link to a terminal device") << "tty";
        QTest::newRow("folder") << "folder";
        QTest::newRow("over 1 MiB") << "huge";
    }
    void onlySmallRegularFilesAreRead() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        const QByteArray name = QFile::encodeName(path);
        if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (kind == "zero")
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (kind == "tty")
            QCOMPARE(::symlink("/dev/tty", name.constData()), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM3\r\n" + QByteArray(SettingsFileMaxBytes, ';')));
        const QFileInfo before(path);

        QElapsedTimer timer;
        timer.start();
        FakeLinkControl link;
        int failures = 0;
        ReadSettings(SettingsFiles(path), link, [&] { ++failures; });
        QCOMPARE(failures, 1);
        QCOMPARE(link.port, QString("COM1"));
        QCOMPARE(link.connects, 0);
        const RegularFileRead read = ReadRegularFile(path, SettingsFileMaxBytes);
        QCOMPARE(read.outcome, RegularFileRead::Outcome::Failed);
        QVERIFY(!read.failure.isEmpty());

        QStringList reports;
        QVERIFY(!WriteSettings(SettingsFiles(path), "COM4", [&](const QString& why) { reports << why; }));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(timer.elapsed() < 20000, "a read that should have been refused took its time");
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.lastModified(), before.lastModified());
        QCOMPARE(after.size(), before.size());
    }

    void fileOfExactlyTheLimitIsRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        const QByteArray head = "[Settings]\r\nPort=COM3\r\n";
        QVERIFY(WriteBytes(path, head + QByteArray(SettingsFileMaxBytes - head.size(), ';')));
        FakeLinkControl link;
        ReadSettings(SettingsFiles(path), link, [] { QFAIL("unexpected read error"); });
        QCOMPARE(link.port, QString("COM3"));
    }

    // A port value is the bytes in the file: they come back unchanged through a run, UTF-8 or not.
    void portValueIsBytes_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("ASCII") << QByteArray("/dev/ttyUSB0");
        QTest::newRow("UTF-8") << QByteArray("/dev/serial/by-id/usb-K\xc3\xb6m-if00");
        QTest::newRow("not UTF-8") << QByteArray("/tmp/caf\xe9-unit");
        QTest::newRow("stray bytes") << QByteArray("\xff\xfe\x80");
    }
    void portValueIsBytes() {
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=" + value + "\r\n"));
        FakeLinkControl link;
        ReadSettings(SettingsFiles(path), link, [] { QFAIL("unexpected read error"); });
        QCOMPARE(PortNameToBytes(link.port), value);
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=other\r\n"));
        QVERIFY(WriteSettings(path, link.port));
        QCOMPARE(ReadBytes(path), "[Settings]\r\nPort=" + value + "\r\n");
    }

    // A NUL cannot stand in a path: a value holding one names no port and is a read error.
    void valueWithNulIsNoPort() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, QByteArray("[Settings]\r\nPort=/dev/ttyS0\0junk\r\n", 34)));
        FakeLinkControl link;
        int failures = 0;
        ReadSettings(SettingsFiles(path), link, [&] { ++failures; });
        QCOMPARE(failures, 1);
        QCOMPARE(link.port, QString("COM1"));
        QCOMPARE(link.connects, 0);
        QVERIFY(!WriteSettings(path, QString("/dev/ttyS0") + QChar(0) + "junk")); // and none is written
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
