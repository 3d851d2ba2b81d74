// Reading and writing the one remembered setting, the port in use.
#pragma once

#include "app/SettingsFiles.h"

#include <QString>
#include <functional>
#include <optional>

namespace sorvan {

class LinkControl;

inline const QString SettingsSection = QStringLiteral("Settings");
inline const QString PortKey = QStringLiteral("Port");
inline const QString DefaultPort = QStringLiteral("COM1");

// Shows the modal "Ini File Read Error" box (caption "Read Error", error icon, OK). Only ever from a
// running event loop, so that a way out still ends the program while it is open.
void ShowIniReadErrorBox();

// The one line that reports a failed write, on the status bar and in the log: "Ini File Write Error",
// then the details of what was not saved, where, and why.
QString IniWriteErrorLine(const QString& details);

// What a read found: whether it failed, and the port as the file holds it (none when the file or the key
// is missing, or the read failed).
struct SettingsRead {
    bool ok = true;
    std::optional<QString> stored;
};

// Reads the port into the link's current port, then starts a connection attempt. Any failure on the
// way goes to reportFailure and ends the operation: the current port keeps what it had by then, and no
// attempt is started unless it already was. The port is taken as the bytes that stand in the file; a
// value holding a NUL names no port and is a failure too. portForThisRun (the command line's) is tried
// in place of the file's port, also when the file could not be read.
SettingsRead ReadSettings(const SettingsFiles& files, LinkControl& link,
                          const std::function<void()>& reportFailure,
                          const std::optional<QString>& portForThisRun = std::nullopt);

// Writes the port, as the bytes it stands for. False when the file could not be written.
bool WriteSettings(const QString& iniPath, const LinkControl& link);
bool WriteSettings(const QString& iniPath, const QString& port);

// Writes the port to files.write, making the per-user folder when it is missing. A failure is handed to
// reportFailure once, in words: the reason, the port and the file.
bool WriteSettings(const SettingsFiles& files, const QString& port,
                   const std::function<void(const QString& details)>& reportFailure);

// The port the file should remember, kept in step with it through a run: read once at start, saved when
// a different port has been found (so a failure shows while the teacher is there), and what is still
// unsaved at exit. Nothing is written while the file already holds the port.
class RememberedPort {
public:
    explicit RememberedPort(SettingsFiles files) : files_(std::move(files)) {}

    const SettingsFiles& Files() const { return files_; }

    // portForThisRun: a port to try in place of the file's (the command line's), the file being read all the same.
    SettingsRead Read(LinkControl& link, const std::function<void()>& reportFailure,
                      const std::optional<QString>& portForThisRun = std::nullopt);
    // Saves port unless the file holds it already. The first failure of a run goes to reportFailure as
    // its one line; later ones are not reported again. False when the port is still unsaved.
    bool Save(const QString& port, const std::function<void(const QString& line)>& reportFailure);
    bool WriteFailed() const { return writeFailed_; }

private:
    SettingsFiles files_;
    std::optional<QString> stored_; // what the file holds, as far as this run knows
    bool writeFailed_ = false;
};

} // namespace sorvan
