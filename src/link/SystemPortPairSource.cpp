#include "link/SystemPortPairSource.h"

#include <QSerialPortInfo>

namespace sorvan {

std::optional<std::vector<PortPair>> SystemPortPairSource::Pairs() const {
    std::vector<PortPair> pairs;
    int bluetooth = 0;
    for (const auto& info : QSerialPortInfo::availablePorts()) {
        const QString name = info.portName();
        std::string device = "\\Device\\";
        if (name.startsWith(QLatin1String("rfcomm")))
            device += "BthModem" + std::to_string(bluetooth++);
        else
            device += info.description().toLatin1().toStdString();
        pairs.push_back({device, name.toLatin1().toStdString()});
    }
    return pairs;
}

void FixedPortPairSource::SetPairs(std::optional<std::vector<PortPair>> pairs) {
    std::lock_guard lock(mutex_);
    pairs_ = std::move(pairs);
}

std::optional<std::vector<PortPair>> FixedPortPairSource::Pairs() const {
    std::lock_guard lock(mutex_);
    return pairs_;
}

} // namespace sorvan
