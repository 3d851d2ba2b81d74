// The console program as a test drives it: the program's own run (RunConsole) on the ports and settings
// file the test names, with commands read from standard input, one a line:
//   exit          the "&Exit" menu command
//   close         closes the main window
//   connect       the "&Connect" menu command
//   test PATH     "Open Selected" in the port dialog with PATH chosen
//   click NAME    clicks the control NAME of the main window (handed to the event loop, so a modal
//                 dialog it opens does not hold up the next command)
//   about         the "&About" menu command
//   ports         shows the port settings dialog
// Each command is answered "done COMMAND" once carried out; every new text of status panel 2 is printed
// as "status: TEXT", every modal window that comes up as "modal: CAPTION" (and "modal: " when none is
// left), and the main window's native id, once shown, as "window: ID".
// Environment: SORVAN_DRIVER_INI, the settings file (unset: where the program's location says, as the
// program itself does); SORVAN_DRIVER_MAKE_FOLDER=1: its folder is made when first written, as for a
// per-user file; SORVAN_DRIVER_PORTS, the listed ports' paths, one a line (empty or unset: an empty list).
#include "FixedPortPairSource.h"
#include "app/PortSettingsDialog.h"
#include "app/ConsoleApp.h"
#include "app/RunConsole.h"
#include "console/ConsoleWindow.h"
#include "link/LinkController.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace sorvan;

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void Carry(ConsoleApp& app, const QString& line) {
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    const QString argument = line.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("exit")) {
        app.Window().ExitAction()->trigger();
    } else if (verb == QLatin1String("close")) {
        app.Window().close();
    } else if (verb == QLatin1String("connect")) {
        app.Window().ConnectAction()->trigger();
    } else if (verb == QLatin1String("test")) {
        app.Link().SetCurrentPort(argument);
        app.Link().StartTestSelected();
    } else if (verb == QLatin1String("about")) {
        app.Window().AboutAction()->trigger();
    } else if (verb == QLatin1String("ports")) {
        app.PortSettings().show();
    } else if (verb == QLatin1String("click")) {
        auto* control = qobject_cast<QAbstractButton*>(app.Window().Control(argument));
        if (!control) {
            Say(QStringLiteral("no button ") + argument);
            return;
        }
        QTimer::singleShot(0, control, &QAbstractButton::click);
    } else {
        Say(QStringLiteral("unknown ") + line);
        return;
    }
    Say(QStringLiteral("done ") + line);
}

// Reads commands from standard input and watches status panel 2, for as long as the console runs.
class Driver : public QObject {
public:
    explicit Driver(ConsoleApp& app) : QObject(&app), app_(app), input_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&input_, &QSocketNotifier::activated, this, &Driver::ReadInput);
        connect(&statusPoll_, &QTimer::timeout, this, [this] {
            const QString text = app_.Window().StatusText(2);
            if (text != lastStatus_)
                Say(QStringLiteral("status: ") + (lastStatus_ = text));
            QWidget* modal = QApplication::activeModalWidget();
            const QString caption = modal ? modal->windowTitle() : QString();
            if (caption != lastModal_)
                Say(QStringLiteral("modal: ") + (lastModal_ = caption));
        });
        statusPoll_.start(2);
        Say(QStringLiteral("window: %1").arg(app.Window().winId()));
    }

private:
    void ReadInput() {
        char buffer[1024];
        const auto n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(buffer, n);
        for (int end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1))
            Carry(app_, QString::fromLocal8Bit(pending_.left(end)));
    }

    ConsoleApp& app_;
    QSocketNotifier input_;
    QTimer statusPoll_;
    QString lastStatus_;
    QString lastModal_;
    QByteArray pending_;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<PortPair> pairs;
    const QStringList paths = qEnvironmentVariable("SORVAN_DRIVER_PORTS").split('\n', Qt::SkipEmptyParts);
    for (int i = 0; i < paths.size(); ++i)
        pairs.push_back({"\\Device\\Serial" + std::to_string(i), paths[i].toStdString()});
    const FixedPortPairSource ports(pairs);
    const auto settings = []() -> SettingsFiles {
        if (!qEnvironmentVariableIsSet("SORVAN_DRIVER_INI"))
            return ApplicationSettingsFiles();
        const QString ini = qEnvironmentVariable("SORVAN_DRIVER_INI");
        return {ini, ini, qEnvironmentVariable("SORVAN_DRIVER_MAKE_FOLDER") == QLatin1String("1")};
    };
    return RunConsole(argc, argv,
                      {ports, settings, [](ConsoleApp& app) { new Driver(app); }}); // the console owns it
}
