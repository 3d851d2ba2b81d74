// The program's window icon, built in at the sizes the desktop is handed (the build renders them from the
// SVG): an SVG icon would load the icon-engine plugin and render four sizes at every start.
#pragma once

#include <QIcon>
#include <QtGlobal>

namespace sorvan {

struct WindowIconImage {
    int size;              // square, in pixels
    const quint32* pixels; // premultiplied ARGB, row after row
};

// Made by the build, smallest first.
extern const WindowIconImage WindowIconImages[];
extern const int WindowIconImageCount;

// The icon every window of the program shows.
QIcon ProgramWindowIcon();

} // namespace sorvan
