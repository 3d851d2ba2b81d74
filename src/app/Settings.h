// Reading and writing the one remembered setting, the port in use.
#pragma once

#include "app/SettingsFiles.h"

#include <QString>
#include <functional>

namespace sorvan {

class LinkControl;

inline const QString SettingsSection = QStringLiteral("Settings");
inline const QString PortKey = QStringLiteral("Port");
inline const QString DefaultPort = QStringLiteral("COM1");

// Shows the modal "Ini File Read Error" box (caption "Read Error", error icon, OK).
void ShowIniReadErrorBox();

// Shows the modal "Ini File Write Error" box (caption "Write Error", error icon, OK); below that text,
// the details of what was not saved, where, and why.
void ShowIniWriteErrorBox(const QString& details);

// Reads the port into the link's current port, then starts a connection attempt. Any failure on the
// way goes to reportFailure and ends the operation: the current port keeps what it had by then, and no
// attempt is started unless it already was. The port is taken as the bytes that stand in the file; a
// value holding a NUL names no port and is a failure too.
void ReadSettings(const SettingsFiles& files, LinkControl& link,
                  const std::function<void()>& reportFailure = ShowIniReadErrorBox);

// Writes the port, as the bytes it stands for. False when the file could not be written.
bool WriteSettings(const QString& iniPath, const LinkControl& link);
bool WriteSettings(const QString& iniPath, const QString& port);

// Writes the port to files.write, making the per-user folder when it is missing. A failure is handed to
// reportFailure once, in words: the port, the file and the reason.
bool WriteSettings(const SettingsFiles& files, const QString& port,
                   const std::function<void(const QString& details)>& reportFailure);

} // namespace sorvan
