// The entry point: the informational options, the debug option, the application object, the program's
// windows, the event loop.
#include "app/AboutDialog.h"
#include "app/ComSettingsDialog.h"
#include "app/CommandLine.h"
#include "app/ConsoleApp.h"
#include "app/DebugMode.h"
#include "app/ErrorDialog.h"
#include "app/MakerInfo.h"
#include "app/ScreenPlacement.h"
#include "app/SettingsFiles.h"
#include "app/SorvanApplication.h"
#include "console/TProgram.h"
#include "link/SystemPortPairSource.h"

#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    using namespace sorvan;
    // Decided before anything else exists, from the arguments as typed (Qt takes its own out later).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> text = InformationRequested(arguments)) {
        std::fputs(text->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const bool debugMode = DecideDebugMode(arguments);

    try {
        SorvanApplication app(argc, argv);
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/sorvan.svg")));
        app.setDesktopFileName(QString::fromLatin1(DesktopId));
        try {
            const SystemPortPairSource ports;
            ConsoleApp console(debugMode, ApplicationSettingsFiles(), ports);
            const KeepOnScreen placement{&console.Program(), &console.ComSettings(), &console.Error(),
                                         &console.About()};
            console.Show();
            app.exec();
            console.Shutdown();
        } catch (const std::exception& failure) {
            ShowStandardErrorBox(QString::fromLocal8Bit(failure.what()));
        } catch (...) {
            ShowStandardErrorBox(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // Without an application object there is no box to show it in.
    }
    return 0;
}
