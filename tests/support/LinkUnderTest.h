// A link controller with a recording view, a fillable port list and the frames it applied.
#pragma once

#include "FakeLinkView.h"
#include "FixedPortPairSource.h"
#include "LinkControllerTestAccess.h"
#include "Timeouts.h"
#include "link/LinkController.h"
#include "protocol/KeyTable.h"

#include <QObject>
#include <QTest>
#include <string>
#include <vector>

namespace sorvan::test {

struct LinkUnderTest {
    explicit LinkUnderTest(bool debug = false,
                           std::optional<std::vector<PortPair>> pairs = std::vector<PortPair>{})
        : ports(std::move(pairs)), link(view, ports, debug) {
        // Frames reach this thread as the window gets them, in order.
        QObject::connect(&link, &LinkController::FrameReceived, &receiver,
                         [this](const QByteArray& frame) { frames.emplace_back(frame.toStdString()); });
    }

    // The texts a port test reports for port, in order.
    static QStringList Tested(const QString& port) {
        return {port + " -> opening", port + " -> connected and tested"};
    }
    static QStringList Failed(const QString& port) { return {port + " -> opening", port + " -> failed"}; }

    // Tests port as the port dialog's "Open Selected" does and waits for the job to end; true when the
    // unit answered.
    bool ConnectTo(const QString& port) {
        link.SetCurrentPort(port);
        link.StartTestSelected();
        return QTest::qWaitFor([&] { return !link.ConnectJobActive(); }, Long) &&
               State() == LinkState::Tested;
    }

    // What only tests ask of the link.
    LinkState State() const { return LinkControllerTestAccess::State(link); }
    std::string LastCommand() { return LinkControllerTestAccess::LastCommand(link); }
    std::string RxBuffer() { return LinkControllerTestAccess::RxBuffer(link); }
    bool PortOpen() { return LinkControllerTestAccess::PortOpen(link); }

    FakeLinkView view;
    std::vector<std::string> frames;
    FixedPortPairSource ports;
    QObject receiver;
    LinkController link;
};

} // namespace sorvan::test
