#include "RunConsole.h"

#include "AboutDialog.h"
#include "PortSettingsDialog.h"
#include "CommandLine.h"
#include "ConsoleApp.h"
#include "ErrorDialog.h"
#include "Language.h"
#include "LanguageMenu.h"
#include "ScreenPlacement.h"
#include "SorvanApplication.h"
#include "TerminationSignals.h"
#include "WindowIcon.h"
#include "WindowSize.h"
#include "app/MakerInfo.h"
#include "console/ConsoleWindow.h"
#include "files/UserPreferences.h"
#include "fonts/FontConfigWarmUp.h"
#include "link/PortLockFile.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace sorvan {

namespace {

// The language menu goes just before Help, which stays last.
void AddLanguageMenu(ConsoleWindow& program, Translations& translations, UserPreferences& preferences) {
    auto* menu = new LanguageMenu(translations, &preferences, &program);
    QMenuBar* bar = program.menuBar();
    bar->insertMenu(bar->actions().isEmpty() ? nullptr : bar->actions().last(), menu);
}

// Prints the help or the version, or what is wrong with the command line, in the language the windows
// would speak; the value is the program's exit code.
int PrintChoice(int argc, char** argv, const QStringList& arguments) {
    QCoreApplication core(argc, argv);
    Translations translations;
    // Only read: printing a text changes no file.
    translations.UseChosenOrSystem(PreferencesFile::ForThisUser().Read().values.language);
    const CommandLineChoice choice = ParseCommandLine(arguments);
    if (choice.action == CommandLineChoice::Action::Fail) {
        std::fputs(choice.error.toLocal8Bit().constData(), stderr);
        return choice.exitCode;
    }
    std::fputs(choice.warning.toLocal8Bit().constData(), stderr);
    std::fputs(choice.output.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? choice.exitCode : 1;
}

} // namespace

int RunConsole(int argc, char** argv, const ConsoleRun& run) {
    // Decided before anything else exists, from the arguments as typed (Qt takes its own out later).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineChoice choice = ParseCommandLine(arguments);
    if (choice.action != CommandLineChoice::Action::Run)
        return PrintChoice(argc, argv, arguments);
    const bool debugMode = choice.debugMode;

    // Not 0 when the run ended after a failure (shown, or logged during the shutdown).
    int exitCode = 0;
    try {
        // The font configuration loads on its own thread while the application object comes up.
        FontConfigWarmUp fontConfig;
        SorvanApplication app(argc, argv);
        // The desktop icon, built in so that an uninstalled program shows it too.
        app.setWindowIcon(ProgramWindowIcon());
        app.setDesktopFileName(QString::fromLatin1(DesktopId));
        // The window's class (X11's WM_CLASS) is the application's name: the desktop entry's own name, so
        // that docks and task bars tie the window to its menu entry (StartupWMClass says the same).
        app.setApplicationName(QString::fromLatin1(DesktopId));
        // The teacher's preferences, read once; what they hold is checked where it is used.
        UserPreferences preferences(PreferencesFile::ForThisUser());
        Translations translations;
        translations.UseChosenOrSystem(preferences);
        // What the command line held that is not ours, said in the teacher's language.
        std::fputs(ParseCommandLine(arguments).warning.toLocal8Bit().constData(), stderr);
        try {
            fontConfig.Wait();
            ConsoleApp console(debugMode, run.settings(), run.ports, &preferences);
            AddLanguageMenu(console.Window(), translations, preferences);
            if (choice.port)
                console.SetPortForThisRun(*choice.port);
            const KeepOnScreen placement{&console.Window()};
            // The dialogs open where they were designed to stand beside the console, never over the
            // veil's texts; each is built when first opened.
            DialogPlacement dialogs(console.Window(),
                                    [&console] { return console.Window().LinkDownTextArea(); });
            QObject::connect(&console, &ConsoleApp::DialogBuilt, &dialogs, &DialogPlacement::Add);
            // A logout, Ctrl+C or a closed terminal ends the run as closing the window does.
            TerminationSignals terminationSignals(PortLockFolders());
            QObject::connect(&terminationSignals, &TerminationSignals::Received, &console,
                             &ConsoleApp::EndRun);
            // The size this user gave the console last time; the designed size on a first start.
            const QSize designedSize = console.Window().size();
            RestoreWindowSize(console.Window(), preferences);
            console.Show();
            if (run.started)
                run.started(console);
            // A way out taken before the loop runs (a close while the window came up) ends the run here.
            if (!console.Ending())
                app.exec();
            RememberWindowSize(console.Window(), designedSize, preferences);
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
            ShowStandardErrorBox(QCoreApplication::translate("SorvanApplication", "Unknown error"));
        }
    } catch (...) {
        // Without an application object there is no box to show it in.
        exitCode = 1;
    }
    return exitCode;
}

} // namespace sorvan
