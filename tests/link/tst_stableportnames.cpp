// Stable port names from a device folder laid out as udev lays out /dev: the list shows the
// serial/by-id links with the devices' descriptions, and the search finds the unit and remembers it by
// its link. A machine without serial ports has no list.
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "link/SystemPortPairSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {


// A fake /dev: device nodes are plain files, by-id links are relative as udev makes them.
class FakeDev {
public:
    FakeDev() { QDir(dir_.path()).mkpath("serial/by-id"); }
    QString Root() const { return dir_.path(); }
    QString Device(const QString& name) {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }
    QString ById(const QString& link) const { return dir_.filePath("serial/by-id/" + link); }
    bool Link(const QString& link, const QString& target) const {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(ById(link)).constData()) ==
               0;
    }

private:
    QTemporaryDir dir_;
};

} // namespace

class TestStablePortNames : public QObject {
    Q_OBJECT
private slots:
    void byIdLinksNameTheirDevices() {
        FakeDev dev;
        const QString usb0 = dev.Device("ttyUSB0"), usb1 = dev.Device("ttyUSB1");
        const QString s0 = dev.Device("ttyS0"), bt = dev.Device("rfcomm0");
        QVERIFY(dev.Link("usb-Prolific_PL2303-if00-port0", "../../ttyUSB0"));
        QVERIFY(dev.Link("usb-FTDI_FT232R_USB_UART_A1-if00-port0", "../../ttyUSB1"));
        QVERIFY(
            dev.Link("usb-FTDI_FT232R_USB_UART_A1-if00-port0-second", "../../ttyUSB1")); // first name wins
        QVERIFY(dev.Link("usb-gone-if00", "../../ttyUSB9"));                             // broken: skipped
        const std::vector<SerialDevice> devices{
            {usb0, "USB-Serial Controller"}, {usb1, "FT232R USB UART"}, {s0, ""}, {bt, ""}};
        const QStringList expected{dev.ById("usb-FTDI_FT232R_USB_UART_A1-if00-port0") + " - FT232R USB UART",
                                   dev.ById("usb-Prolific_PL2303-if00-port0") + " - USB-Serial Controller",
                                   "rfcomm0 - Bluetooth", "ttyS0"};
        QCOMPARE(BuildPortList(PortPairsOf(devices, dev.Root())), expected);
        // The kernel's Bluetooth serial port is known by its kind, never by its text.
        const auto entries = BuildPortEntries(PortPairsOf(devices, dev.Root()));
        QVERIFY(entries.has_value());
        for (const PortEntry& entry : *entries)
            QCOMPARE(entry.kind == PortKind::Bluetooth, entry.port == QLatin1String("rfcomm0"));
    }

    void withoutByIdTheKernelNamesStay() {
        FakeDev dev;
        QDir(dev.Root()).rmpath("serial/by-id");
        const std::vector<SerialDevice> devices{{dev.Device("ttyUSB0"), "USB-Serial Controller"},
                                                {dev.Device("ttyACM0"), ""}};
        QCOMPARE(BuildPortList(PortPairsOf(devices, dev.Root())),
                 QStringList({"ttyACM0", "ttyUSB0 - USB-Serial Controller"}));
    }

    void noSerialPortIsNoList() {
        FakeDev dev;
        QVERIFY(!PortPairsOf({}, dev.Root()).has_value());
        QVERIFY(!BuildPortList(PortPairsOf({}, dev.Root())).has_value());
    }

    // The remembered port is silent; the list holds a silent port under its kernel path and the unit
    // under its by-id link. The search tests both in list order, finds the unit by its stable name and
    // keeps that name as the port in use.
    void searchFindsTheUnitByItsStableName() {
        FakeDev dev;
        UnitOnPty silent({.silent = true});
        UnitOnPty unit;
        const QString unitDevice = QFileInfo(unit.Port()).canonicalFilePath();
        const QString silentDevice = QFileInfo(silent.Port()).canonicalFilePath();
        QVERIFY(dev.Link("usb-Lab_Control_Unit_0042-if00-port0", unitDevice));
        const QString stable = dev.ById("usb-Lab_Control_Unit_0042-if00-port0");
        LinkUnderTest l(false,
                        PortPairsOf({{unitDevice, "Lab Control Unit"}, {silentDevice, ""}}, dev.Root()));
        l.link.SetCurrentPort(silent.Port());
        l.link.StartConnect();
        const QStringList list = *l.link.ListSerialPorts();
        QCOMPARE(list, QStringList({silentDevice, stable + " - Lab Control Unit"})); // "/dev/..." sorts first
        const QStringList expected =
            QStringList{} << LinkUnderTest::Failed(silent.Port()) << silentDevice + " -> testing"
                          << LinkUnderTest::Failed(silentDevice) << stable + " - Lab Control Unit -> testing"
                          << LinkUnderTest::Tested(stable) << stable + " -> connected";
        QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, expected, Long);
        QCOMPARE(l.link.CurrentPort(), stable);
    }

    void searchWithoutPortsSaysSo() {
        FakeDev dev;
        LinkUnderTest l(false, PortPairsOf({}, dev.Root()));
        const QString missing = dev.Root() + "/ttyUSB7";
        l.link.SetCurrentPort(missing);
        l.link.StartConnect();
        QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.contains("Error:No active ports!!!"), Long);
        const QStringList texts = l.view.statusTexts;
        QCOMPARE(texts.first(), missing + " -> opening");
        QCOMPARE(texts.mid(texts.size() - 2),
                 QStringList({missing + " -> failed", "Error:No active ports!!!"}));
    }
};

QTEST_GUILESS_MAIN(TestStablePortNames)
#include "tst_stableportnames.moc"
