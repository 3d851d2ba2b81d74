// The console's size is remembered per user, apart from the settings file: in the user's configuration
// folder ($XDG_CONFIG_HOME/sorvan/window.ini, ~/.config), section "Console", keys "Size" and "Maximized".
// A first start, or one after the size went back to the designed one, keeps the designed size, and then
// nothing is written.
#pragma once

class QSize;
class QWidget;

namespace sorvan {

// Before the window is first shown: the remembered size (never below the window's minimum), maximised
// if it was.
void RestoreWindowSize(QWidget& window);

// At the end of the run, while the window still exists. designedSize: the window's size as designed.
void RememberWindowSize(const QWidget& window, const QSize& designedSize);

} // namespace sorvan
