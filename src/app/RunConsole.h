// The program from its arguments to its exit code: the informational options, the debug option, the
// application object, the console, the event loop, and the ways out (the menu, closing the window, the
// termination signals).
#pragma once

#include "app/SettingsFiles.h"

#include <functional>

namespace sorvan {

class ConsoleApp;
class PortPairSource;

struct ConsoleRun {
    const PortPairSource& ports;
    // The settings files; asked once the application object exists.
    std::function<SettingsFiles()> settings;
    // Called once the console is on screen and its event loop is about to run.
    std::function<void(ConsoleApp&)> started;
};

// Runs the console until it is closed and returns the exit code.
int RunConsole(int argc, char** argv, const ConsoleRun& run);

} // namespace sorvan
