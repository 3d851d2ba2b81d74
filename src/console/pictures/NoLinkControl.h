// A link that goes nowhere, for the pictures of the window without a unit. Its keys send nothing.
#pragma once

#include "linkcontrol/LinkControl.h"

namespace sorvan {

class NoLinkControl final : public LinkControl {
public:
    void SendCommand(std::string_view, bool) override {}
    void SendLinkKey() override {}
    void StartConnect() override {}
    void StartTestSelected() override {}
    std::optional<QStringList> ListSerialPorts() override { return QStringList{}; }
    QString CurrentPort() const override { return QStringLiteral("COM1"); }
    void SetCurrentPort(const QString&) override {}
};

} // namespace sorvan
