#include "RunConsole.h"

#include "AboutDialog.h"
#include "ComSettingsDialog.h"
#include "CommandLine.h"
#include "ConsoleApp.h"
#include "DebugMode.h"
#include "ErrorDialog.h"
#include "ScreenPlacement.h"
#include "SorvanApplication.h"
#include "TerminationSignals.h"
#include "app/MakerInfo.h"
#include "console/TProgram.h"
#include "link/PortLockFile.h"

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

    // Not 0 when the run ended after a failure (shown, or logged during the shutdown).
    int exitCode = 0;
    try {
        SorvanApplication app(argc, argv);
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/sorvan.svg")));
        app.setDesktopFileName(QString::fromLatin1(DesktopId));
        try {
            ConsoleApp console(debugMode, run.settings(), run.ports);
            const KeepOnScreen placement{&console.Program()};
            QObject::connect(&console, &ConsoleApp::DialogBuilt,
                             [](QWidget* dialog) { (new KeepOnScreen{dialog})->setParent(dialog); });
            // A logout, Ctrl+C or a closed terminal ends the run as closing the window does.
            TerminationSignals terminationSignals(PortLockFolders());
            QObject::connect(&terminationSignals, &TerminationSignals::Received, &console,
                             &ConsoleApp::EndRun);
            console.Show();
            if (run.started)
                run.started(console);
            // A way out taken before the loop runs (a close while the window came up) ends the run here.
            if (!console.Ending())
                app.exec();
            try {
                console.Shutdown();
            } catch (const std::exception& failure) {
                // Nothing is shown during the shutdown.
                qWarning("Shutdown: %s", failure.what());
                exitCode = 1;
            }
            if (console.Failed() || app.FailureShown())
                exitCode = 1;
        } catch (const std::exception& failure) {
            exitCode = 1;
            ShowStandardErrorBox(QString::fromLocal8Bit(failure.what()));
        } catch (...) {
            exitCode = 1;
            ShowStandardErrorBox(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // Without an application object there is no box to show it in.
        exitCode = 1;
    }
    return exitCode;
}

} // namespace sorvan
