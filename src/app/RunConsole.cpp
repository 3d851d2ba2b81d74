#include "RunConsole.h"

#include "AboutDialog.h"
#include "ComSettingsDialog.h"
#include "CommandLine.h"
#include "ConsoleApp.h"
#include "ErrorDialog.h"
#include "app/MakerInfo.h"
#include "ScreenPlacement.h"
#include "SorvanApplication.h"
#include "TerminationSignals.h"
#include "WindowSize.h"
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
    const CommandLineChoice choice = ParseCommandLine(arguments);
    switch (choice.action) {
    case CommandLineChoice::Action::Print:
        std::fputs(choice.output.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? choice.exitCode : 1;
    case CommandLineChoice::Action::Fail:
        std::fputs(choice.error.toLocal8Bit().constData(), stderr);
        return choice.exitCode;
    case CommandLineChoice::Action::Run:
        break;
    }
    const bool debugMode = choice.debugMode;

    try {
        SorvanApplication app(argc, argv);
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/sorvan.svg")));
        app.setDesktopFileName(QString::fromLatin1(DesktopId));
        // The window's class (X11's WM_CLASS) is the application's name: the desktop entry's own name, so
        // that docks and task bars tie the window to its menu entry (StartupWMClass says the same).
        app.setApplicationName(QString::fromLatin1(DesktopId));
        try {
            ConsoleApp console(debugMode, run.settings(), run.ports);
            if (choice.port)
                console.SetPortForThisRun(*choice.port);
            const KeepOnScreen placement{&console.Program()};
            // The dialogs open where they were designed to stand beside the console, never over the
            // veil's texts.
            const DialogPlacement dialogs(
                console.Program(), [&console] { return console.Program().LinkDownTextArea(); },
                {&console.ComSettings(), &console.Error(), &console.About()});
            // A logout, Ctrl+C or a closed terminal ends the run as closing the window does.
            TerminationSignals terminationSignals;
            QObject::connect(&terminationSignals, &TerminationSignals::Received, &console, &ConsoleApp::EndRun);
            // The size this user gave the console last time; the designed size on a first start.
            const QSize designedSize = console.Program().size();
            RestoreWindowSize(console.Program());
            console.Show();
            if (run.started)
                run.started(console);
            app.exec();
            RememberWindowSize(console.Program(), designedSize);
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
