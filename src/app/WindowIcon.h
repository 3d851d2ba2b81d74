// The program's window icon, built in at the sizes the desktop is handed (the build renders them from the
// SVG): an SVG icon would load the icon-engine plugin and render four sizes at every start.
#pragma once

#include "prerender/BuiltInImage.h"

#include <QIcon>

namespace sorvan {

// Made by the build, smallest first.
extern const BuiltInImage WindowIconImages[];
extern const int WindowIconImageCount;

// The icon every window of the program shows.
QIcon ProgramWindowIcon();

} // namespace sorvan
