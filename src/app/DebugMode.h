// The command line's one option: "-d" or "/d" anywhere in the arguments turns on the debug mode.
#pragma once

#include <QStringList>

namespace sorvan {

// arguments: the program's arguments without its own path. They are joined by single blanks and
// searched as plain, case-sensitive text, so "-debug" and "x/data" count and "-D" does not.
bool DecideDebugMode(const QStringList& arguments);

} // namespace sorvan
