// What the windows may ask of the link, and nothing more. The link controller implements it; window
// tests fake it. Called on the UI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace sorvan {

class LinkControl {
public:
    virtual ~LinkControl() = default;

    // Writes a key command to the unit. watch: start a reply watch, and show the error dialog when the
    // command cannot be written (console keys). Probes pass false.
    virtual void SendCommand(std::string_view command, bool watch) = 0;
    // The link key, once, if the port is open (used at exit).
    virtual void SendLinkKey() = 0;
    // Replace the connection worker: test the current port, else search every listed port.
    virtual void StartConnect() = 0;
    // Replace the connection worker: test the current port only.
    virtual void StartTestSelected() = 0;
    // The machine's serial ports as "name - description" entries, or nothing when they cannot be listed.
    virtual std::optional<QStringList> ListSerialPorts() = 0;

    virtual QString CurrentPort() const = 0;
    virtual void SetCurrentPort(const QString& port) = 0;
};

} // namespace sorvan
