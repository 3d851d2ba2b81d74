// The entry point: the console on the machine's own serial ports, with its settings file beside it.
#include "app/IniPath.h"
#include "app/RunConsole.h"
#include "link/SystemPortPairSource.h"

int main(int argc, char** argv) {
    using namespace sorvan;
    const SystemPortPairSource ports;
    return RunConsole(argc, argv, {ports, ApplicationIniPath, {}});
}
