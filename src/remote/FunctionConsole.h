// A RemoteConsole made of the console's own calls, so the app joins the remote in a few lines.
#pragma once

#include "remote/RemoteConsole.h"

#include <functional>

namespace sorvan::remote {

// Each override forwards to the matching std::function. Those without a default start empty, and
// calling an empty one throws std::bad_function_call, so the owner must fill them before the
// console is used.
struct FunctionConsole final : RemoteConsole {
    std::function<std::optional<TStateImage>()> currentImage;
    std::function<bool()> linkDown;
    std::function<void(int)> pressKey;
    std::function<QStringList()> setupNames;
    std::function<bool(const QString&)> applySetup;
    std::function<bool()> setupBusy;
    std::function<void()> cancelSetup;
    // Preset to give nullopt, so a console without seat names can leave it alone.
    std::function<std::optional<QStringList>()> seatNames = [] { return std::optional<QStringList>(); };

    // Calling a std::function is const, so even a const override may run a callable that changes
    // state.
    std::optional<TStateImage> CurrentImage() const override { return currentImage(); }
    bool LinkDown() const override { return linkDown(); }
    void PressKey(int key) override { pressKey(key); }
    QStringList SetupNames() const override { return setupNames(); }
    bool ApplySetup(const QString& name) override { return applySetup(name); }
    bool SetupBusy() const override { return setupBusy(); }
    void CancelSetup() override { cancelSetup(); }
    std::optional<QStringList> SeatNames() const override { return seatNames(); }
};

} // namespace sorvan::remote
