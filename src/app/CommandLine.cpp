#include "CommandLine.h"

#include <QCoreApplication>

#include "version/ProgramVersion.h"

namespace sorvan {

namespace {

QString VersionText() {
    return QString::fromLatin1(ProgramTitle) + QLatin1Char('\n');
}

QString HelpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: sorvan [-d]\n"
        "The teacher's console of a language laboratory. It finds the laboratory's control unit on a\n"
        "serial port by itself and shows the unit's keys and lamps.\n"
        "\n"
        "  -d, /d     debug option: the traffic in the status bar; Connect opens the port dialog\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "\n"
        "The port in use is remembered in sorvan.ini beside the program when that file exists or its\n"
        "folder may be written; otherwise in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), which\n"
        "starts from an administrator's $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) when present.\n");
}

} // namespace

std::optional<QString> InformationRequested(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help"))
            return HelpText();
        if (argument == QLatin1String("--version"))
            return VersionText();
    }
    return std::nullopt;
}

} // namespace sorvan
