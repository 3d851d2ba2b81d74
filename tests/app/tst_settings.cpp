/*
 * Checks how the stored port travels between the ini file and the link. ReadSettings sets the port
 * on the link and then starts a connect, reporting trouble through the callback it is given;
 * WriteSettings stores the link's port and reports trouble by returning false. Each file test
 * works in its own temporary folder with a fresh FakeLinkControl, whose port and connect counter
 * show what was done.
 */
#include "FakeLinkControl.h"
#include "ModalCloser.h"
#include "app/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace sorvan;

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void readSetsPortThenConnects_data() {
        QTest::addColumn<QByteArray>("file"); // "<none>": no file
        QTest::addColumn<QString>("port");
        // Without a file the port becomes COM1; the port the link had before is not kept.
        QTest::newRow("no file") << QByteArray("<none>") << "COM1";
        QTest::newRow("stored port") << QByteArray("[Settings]\r\nPort=/dev/ttyUSB0\r\n") << "/dev/ttyUSB0";
        QTest::newRow("other cases") << QByteArray("[SETTINGS]\r\nport=COM4\r\n") << "COM4";
        // An empty stored value is used as it is and does not fall back to COM1.
        QTest::newRow("empty value") << QByteArray("[Settings]\r\nPort=\r\n") << "";
        QTest::newRow("trailing blank dropped") << QByteArray("[Settings]\r\nPort=COM5 \r\n") << "COM5";
    }
    void readSetsPortThenConnects() {
        QFETCH(QByteArray, file);
        QFETCH(QString, port);
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        if (file != "<none>")
            QVERIFY(WriteBytes(path, file));
        FakeLinkControl link;
        // No row expects this value, so a port that was never set would show up.
        link.port = "before";
        QString portAtConnect;
        // Records the port at the moment the connect starts; looking at it afterwards could not
        // prove the order.
        link.onStartConnect = [&] { portAtConnect = link.port; };
        int failures = 0;
        ReadSettings(path, link, [&] { ++failures; });
        QCOMPARE(failures, 0);
        QCOMPARE(link.port, port);
        QCOMPARE(link.connects, 1);
        QCOMPARE(portAtConnect, port);                     // the port is in place before the attempt starts
        QVERIFY(file != "<none>" || !QFile::exists(path)); // reading creates nothing
    }

    void unreadableFileIsReportedAndNothingStarts() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sorvan.ini"));
        FakeLinkControl link;
        int failures = 0;
        // A folder stands at the path, so reading fails: one report, no connect, and the link
        // keeps its initial port.
        ReadSettings(dir.filePath("sorvan.ini"), link, [&] { ++failures; });
        QCOMPARE(failures, 1);
        QCOMPARE(link.port, QString("COM1"));
        QCOMPARE(link.connects, 0);
    }

    // The exception must not leave ReadSettings but become a single failure report. The port was
    // set before the attempt and is not rolled back.
    void failingConnectIsReportedAndPortKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Settings]\r\nPort=COM7\r\n"));
        FakeLinkControl link;
        link.onStartConnect = [] { throw std::runtime_error("no thread"); };
        int failures = 0;
        ReadSettings(path, link, [&] { ++failures; });
        QCOMPARE(failures, 1);
        QCOMPARE(link.port, QString("COM7"));
    }

    void readErrorBoxLooksRight() {
        MessageBoxSeen seen;
        // The closer has to be in place first, because the modal box blocks until it is closed.
        ModalCloser closer(PressOkOn(seen));
        ShowIniReadErrorBox();
        QCOMPARE(seen.title, QString("Read Error"));
        QCOMPARE(seen.text, QString("Ini File Read Error"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void writeStoresCurrentPort() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        QVERIFY(WriteBytes(path, "[Other]\r\nKeep=me\r\n[Settings]\r\nPort=COM1\r\n"));
        FakeLinkControl link;
        link.port = "COM3";
        QVERIFY(WriteSettings(path, link));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Other]\r\nKeep=me\r\n[Settings]\r\nPort=COM3\r\n"));
    }

    void writeRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sorvan.ini");
        FakeLinkControl link;
        link.port = "/dev/pts/7";
        QVERIFY(WriteSettings(path, link));
        FakeLinkControl next;
        // QFAIL marks the test as failed but returns only from the lambda, so the comparison below
        // is still reached.
        ReadSettings(path, next, [] { QFAIL("unexpected read error"); });
        QCOMPARE(next.port, QString("/dev/pts/7"));
    }

    // Both a plain file in the folder's place and a missing folder give false, and no folder is
    // created to make the write succeed.
    void writeIntoUnwritableFolderFailsQuietly() {
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath("not-a-folder"), "x"));
        FakeLinkControl link;
        QVERIFY(!WriteSettings(dir.filePath("not-a-folder/sorvan.ini"), link));
        QVERIFY(!WriteSettings(dir.filePath("missing/sorvan.ini"), link));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
