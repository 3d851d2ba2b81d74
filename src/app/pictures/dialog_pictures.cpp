// Pictures of the three dialogs as they are on screen, for the README: "Error COM", "Set Ports" (with a
// port list under stable names and a search in its log) and "About..". Usage: dialog_pictures [folder].
// Run on an X server (scripts/dialog-pictures.sh).
#include "app/AboutDialog.h"
#include "app/PortSettingsDialog.h"
#include "app/ErrorDialog.h"
#include "app/SorvanApplication.h"
#include "linkcontrol/LinkControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

// What a teacher's machine with two USB adapters and a built-in port would list.
class ShowcaseLink final : public sorvan::LinkControl {
public:
    void SendCommand(std::string_view, bool) override {}
    void SendLinkKey() override {}
    void StartConnect() override {}
    void StartTestSelected() override {}
    std::optional<QStringList> ListSerialPorts() override {
        return QStringList{
            "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 - FT232R USB UART",
            "/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0 - "
            "USB-Serial Controller",
            "ttyS0"};
    }
    QString CurrentPort() const override { return port_; }
    void SetCurrentPort(const QString& port) override { port_ = port; }

private:
    QString port_ = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
};

bool Save(QWidget& window, const QString& file) {
    window.show();
    // This program has one thread and a link that goes nowhere: pending events can be run here, no
    // thread waits for this one.
    QApplication::processEvents();
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    window.hide();
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sorvan;
    SorvanApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    int failures = 0;
    QTimer::singleShot(0, [&] {
        ShowcaseLink link;
        ErrorDialog error(false, {}, link);
        failures += !Save(error, out.filePath("dialog-error.png"));

        PortSettingsDialog ports(link);
        ports.show();
        const QString found = link.CurrentPort();
        for (const QString& line : {QStringLiteral("COM1 -> opening"), QStringLiteral("COM1 -> failed"),
                                    link.ListSerialPorts()->at(0) + " -> testing", found + " -> opening",
                                    found + " -> connected and tested", found + " -> connected"})
            ports.AddLogLine(line);
        failures += !Save(ports, out.filePath("dialog-ports.png"));

        AboutDialog about(nullptr, [](const QUrl&) {});
        failures += !Save(about, out.filePath("dialog-about.png"));
        QApplication::exit(failures);
    });
    return app.exec();
}
