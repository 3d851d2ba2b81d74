#include "RunConsole.h"

#include "AboutDialog.h"
#include "ComSettingsDialog.h"
#include "CommandLine.h"
#include "ConsoleApp.h"
#include "DebugMode.h"
#include "ErrorDialog.h"
#include "Language.h"
#include "LanguageMenu.h"
#include "app/MakerInfo.h"
#include "ScreenPlacement.h"
#include "SorvanApplication.h"
#include "TerminationSignals.h"
#include "console/TProgram.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenuBar>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace sorvan {

namespace {

// The language menu goes between the main menu and Help.
void AddLanguageMenu(TProgram& program, Translations& translations) {
    auto* menu = new LanguageMenu(translations, &program);
    QMenuBar* bar = program.menuBar();
    const QList<QAction*> menus = bar->actions();
    bar->insertMenu(menus.size() > 1 ? menus.at(1) : nullptr, menu);
}

} // namespace

int RunConsole(int argc, char** argv, const ConsoleRun& run) {
    // Decided before anything else exists, from the arguments as typed (Qt takes its own out later).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (InformationRequested(arguments)) {
        // The help is printed in the language the windows would speak.
        QCoreApplication core(argc, argv);
        Translations translations;
        translations.UseChosenOrSystem();
        std::fputs(InformationRequested(arguments)->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const bool debugMode = DecideDebugMode(arguments);

    try {
        SorvanApplication app(argc, argv);
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/sorvan.svg")));
        app.setDesktopFileName(QString::fromLatin1(DesktopId));
        Translations translations;
        translations.UseChosenOrSystem();
        try {
            ConsoleApp console(debugMode, run.settings(), run.ports);
            AddLanguageMenu(console.Program(), translations);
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
            ShowStandardErrorBox(QCoreApplication::translate("SorvanApplication", "Unknown error"));
        }
    } catch (...) {
        // Without an application object there is no box to show it in.
    }
    return 0;
}

} // namespace sorvan
