// The entry point: the console on the machine's own serial ports, with its settings where the program's
// location says (beside it, or per user for an installed program).
#include "app/RunConsole.h"
#include "app/SettingsFiles.h"
#include "link/SystemPortPairSource.h"

int main(int argc, char** argv) {
    using namespace sorvan;
    const SystemPortPairSource ports;
    return RunConsole(argc, argv, {ports, ApplicationSettingsFiles, {}});
}
