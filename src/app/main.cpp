// The entry point: the debug option, the application object, the program's windows, the event loop.
#include "app/ConsoleApp.h"
#include "app/DebugMode.h"
#include "app/IniPath.h"
#include "app/SorvanApplication.h"
#include "link/SystemPortPairSource.h"

#include <QStringList>
#include <exception>

int main(int argc, char** argv) {
    using namespace sorvan;
    // Decided before anything else exists, from the arguments as typed (Qt takes its own out later).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool debugMode = DecideDebugMode(arguments);

    try {
        SorvanApplication app(argc, argv);
        try {
            const SystemPortPairSource ports;
            ConsoleApp console(debugMode, ApplicationIniPath(), ports);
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
