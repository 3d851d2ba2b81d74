// The command line: "-h"/"--help" and "-v"/"--version" print and end the program before any window;
// "--port PORT" names the port for this run (given wrongly, it ends the program with exit code 2); the
// debug option is any argument holding "-d" or "/d". Any other option or argument is named in one line on
// stderr and otherwise ignored: a launcher or a school's script that passes something extra still gives
// the teacher the console.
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
    QString warning;  // Run and Print: a line for stderr naming what was ignored, or empty
    int exitCode = 0; // Print and Fail
    bool debugMode = false;
    std::optional<QString> port; // the port for this run, given by --port
};

inline constexpr int CommandLineErrorExit = 2;

// arguments: as typed, without the program's own path.
CommandLineChoice ParseCommandLine(const QStringList& arguments);

} // namespace sorvan
