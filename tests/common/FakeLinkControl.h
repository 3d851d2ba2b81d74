// A link that records what the windows ask of it: the window tests' and the render benchmark's stand-in
// for the link controller.
#pragma once

#include "linkcontrol/LinkControl.h"

#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class FakeLinkControl : public sorvan::LinkControl {
public:
    void SendCommand(std::string_view command, bool watch) override { sent.emplace_back(command, watch); }
    void SendLinkKey() override { ++linkKeys; }
    void StartConnect() override {
        ++connects;
        if (onStartConnect)
            onStartConnect();
    }
    void StartTestSelected() override {
        ++testsSelected;
        portAtTestSelected = port;
    }
    std::optional<QStringList> ListSerialPorts() override { return ports; }
    QString CurrentPort() const override { return port; }
    void SetCurrentPort(const QString& p) override { port = p; }

    std::optional<QStringList> ports;
    QString port = QStringLiteral("COM1");
    std::vector<std::pair<std::string, bool>> sent; // each command, and whether it was watched
    int linkKeys = 0;
    int connects = 0;
    int testsSelected = 0;
    QString portAtTestSelected;
    std::function<void()> onStartConnect;
};
