// What the windows may ask of the link, and nothing more. The link controller implements it; window
// tests fake it. Called on the UI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace sorvan {

// What the link's reply watch made of a watched key, a second after it was written.
enum class KeyFate : std::int8_t {
    Answered,   // a frame came after the key
    Resent,     // no frame; the port test proved the key lost, and it went out once more
    Unanswered, // no frame, and the link gave the key up (nothing proved it lost, or no unit answered)
};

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

    // Who hears each watched key's fate, by its command text, on the UI thread; one listener at a time.
    // A key whose watch is stopped (the link closing or reconnecting) has no fate.
    virtual void OnKeyFate(std::function<void(std::string_view command, KeyFate fate)> listener) {
        static_cast<void>(listener);
    }

    virtual QString CurrentPort() const = 0;
    virtual void SetCurrentPort(const QString& port) = 0;
};

} // namespace sorvan
