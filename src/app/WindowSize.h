// The console's size is remembered per user in the preference file (files/PreferencesFile.h): its size
// and whether it was maximised. A first start, or one after the size went back to the designed one,
// keeps the designed size, and then nothing is written.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace sorvan {

class UserPreferences;

// The size to open with: the remembered one when the window fits the screen's available area at that
// size (frame included); else the designed one. Never below the window's minimum. A remembered size from
// a larger screen (a roaming profile) or an absurd number gives the designed size, so every key is on
// the screen the console opens on.
QSize SizeToOpen(QSize remembered, QSize designed, QSize minimum, QSize frameMargins, const QRect& available);

// Before the window is first shown: the remembered size as SizeToOpen allows it on the screen the window
// opens on, maximised if it was.
void RestoreWindowSize(QWidget& window, const UserPreferences& preferences);

// At the end of the run, while the window still exists. designedSize: the window's size as designed.
// A failed save goes to the log: nothing is shown while the program ends.
void RememberWindowSize(const QWidget& window, const QSize& designedSize, UserPreferences& preferences);

} // namespace sorvan
