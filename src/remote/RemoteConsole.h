// What the remote asks of the console, on the UI thread: the console implements it (the app joins it
// to the link, the one key path and the set-up controller), tests fake it or join it to a real link.
#pragma once

#include "protocol/StatusFrame.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvan::remote {

class RemoteConsole {
public:
    virtual ~RemoteConsole() = default;

    // The lamps the console shows (none before the first frame), and whether no unit is connected.
    virtual std::optional<TStateImage> CurrentImage() const = 0;
    virtual bool LinkDown() const = 0;
    // Presses a console key through the one key path, exactly as a click does.
    virtual void PressKey(int key) = 0;

    virtual QStringList SetupNames() const = 0;
    // Starts the set-up of that name; false when there is none or it cannot be read.
    virtual bool ApplySetup(const QString& name) = 0;
    virtual bool SetupBusy() const = 0;
    virtual void CancelSetup() = 0;

    // The class's 24 names when the console shows names on the remote, else nothing.
    virtual std::optional<QStringList> SeatNames() const = 0;
};

} // namespace sorvan::remote
