// Reading and writing the one remembered setting, the port in use.
#pragma once

#include <QString>
#include <functional>

namespace sorvan {

class LinkControl;

inline const QString SettingsSection = QStringLiteral("Settings");
inline const QString PortKey = QStringLiteral("Port");
inline const QString DefaultPort = QStringLiteral("COM1");

// Shows the modal "Ini File Read Error" box (caption "Read Error", error icon, OK).
void ShowIniReadErrorBox();

// Reads the port into the link's current port, then starts a connection attempt. Any failure on the
// way goes to reportFailure and ends the operation: the current port keeps what it had by then, and no
// attempt is started unless it already was.
void ReadSettings(const QString& iniPath, LinkControl& link,
                  const std::function<void()>& reportFailure = ShowIniReadErrorBox);

// Writes the link's current port. False when the file could not be written; callers at shutdown drop it.
bool WriteSettings(const QString& iniPath, const LinkControl& link);
bool WriteSettings(const QString& iniPath, const QString& port);

} // namespace sorvan
