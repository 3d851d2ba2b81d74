// The console as the app joins it to the remote, over a real link to the simulated unit on a
// pseudo-terminal: lamps from the link's frames, keys through the one key path, one set-up ("Pairs").
#pragma once

#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "lessonui/KeyPath.h"
#include "lessonui/SetupController.h"
#include "protocol/KeyTable.h"
#include "remote/RemoteConsole.h"
#include "remote/RemoteService.h"

#include <algorithm>

namespace sorvan::test {

struct UnitConsole : remote::RemoteConsole {
    UnitConsole() {
        QObject::connect(&l.link, &LinkController::FrameReceived, &l.receiver,
                         [this](const QByteArray&, const TStateImage& frame) {
                             image = frame;
                             setups.OnFrame(frame);
                             if (service)
                                 service->OnFrame(frame);
                         });
        QObject::connect(&l.link, &LinkController::LinkDownChanged, &l.receiver, [this](bool down) {
            setups.OnLinkDown(down);
            if (service)
                service->OnLinkDown(down);
        });
        QObject::connect(&setups, &SetupController::Progress, &l.receiver, [this](const QString& text) {
            if (service)
                service->OnSetupProgress(text);
        });
    }
    std::optional<TStateImage> CurrentImage() const override { return image; }
    bool LinkDown() const override { return l.link.LinkDown(); }
    void PressKey(int key) override { path.SendCommand(KeyCommandText(key), true); }
    QStringList SetupNames() const override { return {QStringLiteral("Pairs")}; }
    bool ApplySetup(const QString& name) override {
        if (name != QStringLiteral("Pairs"))
            return false;
        setups.Apply(Pairs());
        return true;
    }
    bool SetupBusy() const override { return setups.Busy(); }
    void CancelSetup() override { setups.Cancel(); }
    std::optional<QStringList> SeatNames() const override { return names; }

    // Pair mode with students 1 and 2 on; everything else as it is.
    static Setup Pairs() {
        Setup setup;
        setup.name = "Pairs";
        setup.wanted[std::size_t(StudentFlag(1))] = true;
        setup.wanted[std::size_t(StudentFlag(2))] = true;
        setup.wanted[32] = true; // pair mode
        return setup;
    }
    int KeysOnLine(int key) {
        const auto keys = unit.Keys();
        return int(std::count(keys.begin(), keys.end(), key));
    }

    UnitOnPty unit;
    LinkUnderTest l;
    KeyPath path{l.link};
    SetupController setups{path, [](int key) { return QStringLiteral("Key %1").arg(key); }};
    std::optional<TStateImage> image;
    remote::RemoteService* service = nullptr;
    std::optional<QStringList> names; // the class on the seats, if any
};

} // namespace sorvan::test
