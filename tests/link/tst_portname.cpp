// Port names as bytes: every byte string comes back unchanged, valid UTF-8 reads as its characters, and
// the link opens exactly the path the bytes name, also when they are not UTF-8.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "link/PortName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {

bool WriteAt(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return ok;
}

} // namespace

class TestPortName : public QObject {
    Q_OBJECT
private slots:
    void bytesComeBackUnchanged_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // the text the bytes read as
        const QChar e9(char16_t(0xDCE9));
        QTest::newRow("ASCII") << QByteArray("/dev/ttyUSB0") << QString("/dev/ttyUSB0");
        QTest::newRow("UTF-8") << QByteArray("K\xc3\xb6m") << QStringLiteral("K\u00f6m");
        QTest::newRow("four-byte UTF-8")
            << QByteArray("\xf0\x9f\x94\x8c") << QString::fromUtf8("\xf0\x9f\x94\x8c");
        QTest::newRow("Latin-1") << QByteArray("/tmp/caf\xe9") << (QString("/tmp/caf") + e9);
        QTest::newRow("cut sequence at the end")
            << QByteArray("a\xe2\x82") << QString("a") + QChar(char16_t(0xDCE2)) + QChar(char16_t(0xDC82));
        QTest::newRow("overlong slash")
            << QByteArray("\xc0\xaf") << QString(QChar(char16_t(0xDCC0))) + QChar(char16_t(0xDCAF));
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80")
            << QString(QChar(char16_t(0xDCED))) + QChar(char16_t(0xDCA0)) + QChar(char16_t(0xDC80));
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80")
                                         << QString(QChar(char16_t(0xDCF4))) + QChar(char16_t(0xDC90)) +
                                                QChar(char16_t(0xDC80)) + QChar(char16_t(0xDC80));
        QByteArray high;
        for (int b = 0x80; b <= 0xff; ++b)
            high += char(b);
        QString highText;
        for (int b = 0x80; b <= 0xff; ++b)
            highText += QChar(char16_t(0xDC00 + b));
        QTest::newRow("every high byte alone") << high << highText;
    }
    void bytesComeBackUnchanged() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(PortNameFromBytes(bytes), text);
        QCOMPARE(PortNameToBytes(PortNameFromBytes(bytes)), bytes);
    }

    void deviceUnderDevOrPath() {
        QCOMPARE(DevicePathBytes("ttyUSB0"), QByteArray("/dev/ttyUSB0"));
        QCOMPARE(DevicePathBytes("/dev/serial/by-id/usb-x"), QByteArray("/dev/serial/by-id/usb-x"));
    }

    // Two files whose names differ only where the first is not UTF-8: the text form of that name,
    // through Qt's file name encoding, would be the second. The first is the one opened.
    void pathOpensTheExactBytes() {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray exact = folder + "/caf\xe9";
        const QByteArray lookalike = folder + "/caf\xef\xbf\xbd";
        QVERIFY(WriteAt(exact, "exact"));
        QVERIFY(WriteAt(lookalike, "lookalike"));
        const PortPath path(PortNameFromBytes(exact));
        QFile file(path.ForOpen());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path.ForOpen()));
        QCOMPARE(file.readAll(), QByteArray("exact"));

        const PortPath plain(PortNameFromBytes(folder + "/plain"));
        QCOMPARE(plain.ForOpen(), dir.filePath("plain")); // a UTF-8 name goes as it is
    }

    void missingNonUtf8PathOpensNothing() {
        QTemporaryDir dir;
        QVERIFY(WriteAt(QFile::encodeName(dir.path()) + "/caf\xef\xbf\xbd", "lookalike"));
        const PortPath path(PortNameFromBytes(QFile::encodeName(dir.path()) + "/caf\xe9"));
        QVERIFY(path.ForOpen().isEmpty());
    }

    void nameWithNulOpensNothing() {
        QTemporaryDir dir;
        QVERIFY(WriteAt(QFile::encodeName(dir.filePath("tty")), "x"));
        QVERIFY(PortPath(dir.filePath("tty") + QChar(0) + "junk").ForOpen().isEmpty());
    }

    // The unit reached through a link whose name is not UTF-8: the port test connects, and the name in
    // its texts is the one given.
    void linkConnectsThroughANonUtf8Name() {
        UnitOnPty unit;
        QTemporaryDir dir;
        const QByteArray link = QFile::encodeName(dir.path()) + "/unit-\xe9";
        QCOMPARE(::symlink(QFile::encodeName(unit.Port()).constData(), link.constData()), 0);
        const QString port = PortNameFromBytes(link);
        LinkUnderTest l;
        QVERIFY(l.ConnectTo(port));
        QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(port), Long);
        QCOMPARE(PortNameToBytes(l.link.CurrentPort()), link);
    }
};

QTEST_GUILESS_MAIN(TestPortName)
#include "tst_portname.moc"
