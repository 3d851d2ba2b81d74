#include "RunConsole.h"

#include "ConsoleApp.h"
#include "DebugMode.h"
#include "SorvanApplication.h"
#include "TerminationSignals.h"

#include <QStringList>
#include <exception>

namespace sorvan {

int RunConsole(int argc, char** argv, const ConsoleRun& run) {
    // Decided before anything else exists, from the arguments as typed (Qt takes its own out later).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool debugMode = DecideDebugMode(arguments);

    try {
        SorvanApplication app(argc, argv);
        try {
            ConsoleApp console(debugMode, run.iniPath(), run.ports);
            // A logout, Ctrl+C or a closed terminal ends the run as closing the window does.
            TerminationSignals terminationSignals;
            QObject::connect(&terminationSignals, &TerminationSignals::Received, &console,
                             &ConsoleApp::EndRun);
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
