// The sans-serif face the console and its dialogs are drawn in. It comes with the program, so the console
// looks the same on every PC and its designed layout holds whatever fonts the PC has installed.
#pragma once

#include <QFont>
#include <QString>

namespace sorvan {

// The embedded face's family, registered with the application on first use (the application object must
// exist). Should the registration fail, a warning is logged once and Qt's sans-serif default stands in.
QString EmbeddedSansFamily();

// The embedded face at a fixed pixel size, so designed layouts keep their proportions on any screen.
QFont EmbeddedSansFont(int pixelSize, bool bold = false);

} // namespace sorvan
