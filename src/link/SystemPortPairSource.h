// The machine's serial ports from udev, by way of QSerialPortInfo.
#pragma once

#include "link/PortList.h"

#include <mutex>

namespace sorvan {

// Each port becomes a pair with the device name "\Device\" + its description, so an entry reads
// "ttyUSB0 - USB-Serial Controller" and a port without a description is its name alone. Bluetooth
// serial ports (rfcomm) are named "\Device\BthModem<n>", which the port search skips.
class SystemPortPairSource final : public PortPairSource {
public:
    std::optional<std::vector<PortPair>> Pairs() const override;
};

// A source that tests fill: the pairs it yields, or no list at all.
class FixedPortPairSource final : public PortPairSource {
public:
    explicit FixedPortPairSource(std::optional<std::vector<PortPair>> pairs = std::vector<PortPair>{})
        : pairs_(std::move(pairs)) {}
    void SetPairs(std::optional<std::vector<PortPair>> pairs);
    std::optional<std::vector<PortPair>> Pairs() const override;

private:
    mutable std::mutex mutex_; // the search reads on a worker while a test may refill
    std::optional<std::vector<PortPair>> pairs_;
};

} // namespace sorvan
