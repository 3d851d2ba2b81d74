// Pictures of every window in every language, to check by eye that no text is cut and none is left in
// English: language_pictures <folder> [languages...] writes <folder>/<lang>/console.png, veil.png,
// language-menu.png, dialog-ports.png, dialog-error.png and dialog-about.png. Run on an X server
// (scripts/language-pictures.sh); nothing is sent anywhere.
#include "app/AboutDialog.h"
#include "app/PortSettingsDialog.h"
#include "app/ErrorDialog.h"
#include "app/Language.h"
#include "app/LanguageMenu.h"
#include "app/SorvanApplication.h"
#include "console/ConsoleWindow.h"
#include "linkcontrol/LinkControl.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <cstdio>

namespace {

class ShowcaseLink final : public sorvan::LinkControl {
public:
    void SendCommand(std::string_view, bool) override {}
    void SendLinkKey() override {}
    void StartConnect() override {}
    void StartTestSelected() override {}
    std::optional<QStringList> ListSerialPorts() override {
        return QStringList{"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 - FT232R USB UART",
                           "ttyS0"};
    }
    QString CurrentPort() const override { return QStringLiteral("ttyUSB0"); }
    void SetCurrentPort(const QString&) override {}
};

// A status text as the link makes it: the port name as it is, the state in the language in use.
QString Status(const QString& port, const char* state) {
    return port + QCoreApplication::translate("LinkController", state);
}

bool Save(QWidget& window, const QString& file) {
    window.show();
    // This program has one thread and a link that goes nowhere: pending events can be run here, no
    // thread waits for this one.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sorvan;
    SorvanApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/language-pictures"));
    QStringList languages;
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    if (languages.isEmpty())
        for (const LanguageChoice& language : Languages())
            languages << language.code;
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

    int failures = 0;
    Translations translations;
    ShowcaseLink link;
    ConsoleWindow program(link);
    auto* languageMenu = new LanguageMenu(translations, nullptr, &program);
    program.menuBar()->insertMenu(program.menuBar()->actions().last(), languageMenu); // before Help
    PortSettingsDialog ports(link);
    ErrorDialog error(false, {}, link);
    AboutDialog about(nullptr, [](const QUrl&) {});
    for (const QString& language : languages) {
        translations.Use(language);
        QApplication::processEvents();
        const QDir folder(out.filePath(language));
        QDir().mkpath(folder.path());

        program.ShowLinkDown(false);
        program.ApplyStatusFrame("L0=60;L1=00;L2=00;L3=00;L4=29;L5=88;");
        program.SetStatusText(2, Status(QStringLiteral("ttyUSB0"), " -> connected and tested"));
        failures += !Save(program, folder.filePath("console.png"));
        languageMenu->popup(program.mapToGlobal(QPoint(60, 20)));
        failures += !Save(*languageMenu, folder.filePath("language-menu.png"));
        languageMenu->hide();

        program.SetStatusText(2, Status(QStringLiteral("ttyUSB0"), " -> failed"));
        program.SetLinkDownReason(
            QCoreApplication::translate(
                "PortRefusal",
                "You may not use %1: ask for your account to be added to the group '%2', then log in again.")
                .arg(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("dialout")),
            true); // the account is the cause: its reason stands in place of the cable advice
        program.ShowLinkDown(true);
        failures += !Save(program, folder.filePath("veil.png"));

        ports.ClearLog();
        for (const QString& line :
             {Status(QStringLiteral("COM1"), " -> opening"), Status(QStringLiteral("COM1"), " -> failed"),
              Status(link.ListSerialPorts()->at(0), " -> testing"),
              Status(QStringLiteral("ttyUSB0"), " -> connected")})
            ports.AddLogLine(line);
        failures += !Save(ports, folder.filePath("dialog-ports.png"));
        ports.hide();
        failures += !Save(error, folder.filePath("dialog-error.png"));
        error.hide();
        failures += !Save(about, folder.filePath("dialog-about.png"));
        about.hide();
    }
    return failures;
}
