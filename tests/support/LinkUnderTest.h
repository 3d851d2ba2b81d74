// A link controller with a recording view, a fillable port list and the frames it applied.
#pragma once

#include "FakeLinkView.h"
#include "link/LinkController.h"
#include "link/SystemPortPairSource.h"

#include <string>
#include <vector>

namespace sorvan::test {

struct LinkUnderTest {
    explicit LinkUnderTest(bool debug = false,
                           std::optional<std::vector<PortPair>> pairs = std::vector<PortPair>{})
        : ports(std::move(pairs)),
          link(
              view, [this](std::string_view frame) { frames.emplace_back(frame); }, ports, debug) {}

    // The texts a port test reports for port, in order.
    static QStringList Tested(const QString& port) {
        return {port + " -> opening", port + " -> connected and tested"};
    }
    static QStringList Failed(const QString& port) { return {port + " -> opening", port + " -> failed"}; }

    FakeLinkView view;
    std::vector<std::string> frames;
    FixedPortPairSource ports;
    LinkController link;
};

} // namespace sorvan::test
