// The console's start-up, as the program does it: the same entry as the executable (application object,
// window icon, translations, the console with its language menu, the saved window size, the first showing
// with the settings read and the connection worker started); it quits after the first paint and shuts down
// as the program does. The settings name a port that does not exist, so no device is involved, and the
// per-user files live in a temporary folder. See bench/startup.sh.
#include "FirstPaint.h"
#include "FixedPortPairSource.h"
#include "app/ConsoleApp.h"
#include "app/RunConsole.h"
#include "console/ConsoleWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

int main(int argc, char** argv) {
    using namespace sorvan;
    const QTemporaryDir dir;
    // The user's own window size and language stay out of the figure.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString ini = dir.filePath(QStringLiteral("sorvan.ini"));
    QFile file(ini);
    if (file.open(QIODevice::WriteOnly))
        file.write("[Settings]\r\nPort=/nonexistent/ttyBench\r\n");
    file.close();
    const FixedPortPairSource ports;
    std::unique_ptr<FirstPaintWatcher> watcher;
    const int code = RunConsole(argc, argv,
                                {ports, [&ini] { return SettingsFiles(ini); },
                                 [&watcher](ConsoleApp& console) {
                                     watcher = std::make_unique<FirstPaintWatcher>();
                                     console.Window().installEventFilter(watcher.get());
                                 }});
    if (watcher)
        watcher->Report();
    return code;
}
