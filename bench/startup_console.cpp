// The console's start-up, as the program does it: the application object, the link and the main window
// (the dialogs are built when first opened), the first showing (settings read, connection worker
// started); it quits after the first paint and shuts down as the program does. The settings name a
// port that does not exist, so no device is involved. See bench/startup.sh.
#include "FirstPaint.h"
#include "FixedPortPairSource.h"
#include "app/ConsoleApp.h"
#include "app/SorvanApplication.h"
#include "console/TProgram.h"

#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    using namespace sorvan;
    SorvanApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("sorvan.ini"));
    QFile file(ini);
    if (file.open(QIODevice::WriteOnly))
        file.write("[Settings]\r\nPort=/nonexistent/ttyBench\r\n");
    file.close();
    const FixedPortPairSource ports;
    FirstPaintWatcher watcher;
    {
        ConsoleApp console(false, ini, ports);
        console.Program().installEventFilter(&watcher);
        console.Show();
        app.exec();
        console.Shutdown();
    }
    watcher.Report();
    return 0;
}
