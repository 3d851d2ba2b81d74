// The command line: "-h"/"--help" and "-v"/"--version" print and end the program before any window;
// "--port PORT" names the port for this run; the debug option is any argument holding "-d" or "/d". Any
// other option or argument is named on stderr and ends the program with exit code 2, before any window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sorvan {

struct CommandLineChoice {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    QString output;   // Print: the text for stdout
    QString error;    // Fail: the text for stderr
    int exitCode = 0; // Print and Fail
    bool debugMode = false;
    std::optional<QString> port; // the port for this run, given by --port
};

inline constexpr int CommandLineErrorExit = 2;

// arguments: as typed, without the program's own path.
CommandLineChoice ParseCommandLine(const QStringList& arguments);

} // namespace sorvan
