#include "RunConsole.h"

#include "AboutDialog.h"
#include "ComSettingsDialog.h"
#include "CommandLine.h"
#include "ConsoleApp.h"
#include "DebugMode.h"
#include "ErrorDialog.h"
#include "app/MakerInfo.h"
#include "ScreenPlacement.h"
#include "SorvanApplication.h"
#include "TerminationSignals.h"
#include "console/TProgram.h"

#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace sorvan {

int RunConsole(int argc, char** argv, const ConsoleRun& run) {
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
            ConsoleApp console(debugMode, run.settings(), run.ports);
            const KeepOnScreen placement{&console.Program(), &console.ComSettings(), &console.Error(),
                                         &console.About()};
            // A logout, Ctrl+C or a closed terminal ends the run as closing the window does.
            TerminationSignals terminationSignals;
            QObject::connect(&terminationSignals, &TerminationSignals::Received, &console, &ConsoleApp::EndRun);
            console.Show();
            if (run.started)
                run.started(console);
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

} // namespace sorvan
