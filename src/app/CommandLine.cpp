#include "CommandLine.h"

#include "DebugMode.h"
#include "version/ProgramVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace sorvan {

namespace {

QString VersionText() {
    return QString::fromLatin1(ProgramTitle) + QLatin1Char('\n');
}

QString HelpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: sorvan [-d] [--port PORT]\n"
        "The teacher's console of a language laboratory. It finds the laboratory's control unit on a\n"
        "serial port by itself and shows the unit's keys and lamps.\n"
        "\n"
        "  -d, /d         debug option: the traffic in the status bar; Connect opens the port dialog\n"
        "  --port PORT    try this port first in this run (a device such as ttyUSB0, or a path);\n"
        "                 it is remembered when the unit answers there\n"
        "  -h, --help     show this text and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "The port in use is remembered in sorvan.ini beside the program when that file exists or its\n"
        "folder may be written; otherwise in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), which\n"
        "starts from an administrator's $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) when present.\n");
}

bool Is(const QString& argument, std::initializer_list<const char*> forms) {
    for (const char* form : forms)
        if (argument == QLatin1String(form))
            return true;
    return false;
}

CommandLineChoice Failed(const QString& why) {
    CommandLineChoice choice;
    choice.action = CommandLineChoice::Action::Fail;
    choice.exitCode = CommandLineErrorExit;
    choice.error = QStringLiteral("sorvan: ") + why + QLatin1Char('\n') +
                   QCoreApplication::translate("CommandLine", "Try 'sorvan --help' for more information.") +
                   QLatin1Char('\n');
    return choice;
}

// The options QApplication takes for itself (the platform, the X display, the style and so on): they are
// Qt's, not ours, and neither refused nor read as the debug option. Those that take a value.
bool IsQtOptionWithValue(const QString& argument) {
    return Is(argument, {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
                         "-qwindowtitle", "-qwindowicon", "-session", "-style", "-stylesheet", "-display",
                         "-geometry", "-name", "-title", "-visual", "-dialogs", "-fontengine"});
}

bool IsQtFlag(const QString& argument) {
    return Is(argument, {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"}) ||
           argument.startsWith(QLatin1String("-style=")) ||
           argument.startsWith(QLatin1String("-stylesheet="));
}

} // namespace

CommandLineChoice ParseCommandLine(const QStringList& arguments) {
    CommandLineChoice choice;
    // The debug option keeps its old rule: any argument that holds "-d" or "/d" ("/d", "-debug", "--dump")
    // turns it on and is otherwise ignored. The value of --port is a port, not an argument of its own: a
    // path such as /dev/ttyUSB0 does not turn the debug option on. The first of --help and --version counts.
    QStringList forParser{QStringLiteral("sorvan")};
    std::optional<QString> inform;
    QStringList ignored;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (IsQtOptionWithValue(argument)) {
            ++i; // Qt's, with its value
        } else if (IsQtFlag(argument)) {
            // Qt's
        } else if (Is(argument, {"--port"})) {
            forParser << argument;
            if (i + 1 < arguments.size())
                forParser << arguments[++i];
        } else if (argument.startsWith(QLatin1String("--port="))) {
            forParser << argument;
        } else if (Is(argument, {"-h", "--help"})) {
            if (!inform)
                inform = HelpText();
        } else if (Is(argument, {"-v", "--version"})) {
            if (!inform)
                inform = VersionText();
        } else if (DecideDebugMode({argument})) {
            choice.debugMode = true;
        } else {
            ignored << argument;
        }
    }
    if (!ignored.isEmpty())
        choice.warning =
            QStringLiteral("sorvan: ") +
            QCoreApplication::translate("CommandLine", "Not an option of this program, ignored: %1")
                .arg(ignored.join(QLatin1Char(' '))) +
            QLatin1Char('\n');

    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption port(QStringLiteral("port"),
                                  QCoreApplication::translate("CommandLine", "The port to try first."),
                                  QStringLiteral("PORT"));
    parser.addOption(port);
    if (!parser.parse(forParser))
        return Failed(parser.errorText());
    if (parser.isSet(port)) {
        const QStringList values = parser.values(port);
        if (values.size() > 1)
            return Failed(QCoreApplication::translate("CommandLine", "--port is given more than once."));
        if (values.first().isEmpty())
            return Failed(QCoreApplication::translate("CommandLine", "--port needs a port name."));
        choice.port = values.first();
    }
    if (inform) {
        choice.action = CommandLineChoice::Action::Print;
        choice.output = *inform;
    }
    return choice;
}

} // namespace sorvan
