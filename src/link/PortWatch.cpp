#include "link/PortWatch.h"

#include "link/PortName.h"

#include <cstdint>
#include <sys/stat.h>

namespace sorvan {

namespace {

constexpr auto LookInterval = std::chrono::milliseconds(1000);

// Which device stands at a path now: the device's own node and, for a link (a pseudo-terminal's, one under
// /dev/serial/by-id), the link itself. An adapter pulled and put back gets new ones, so it is seen as having
// appeared even when no look fell in the moment it was away.
QByteArray DeviceIdentity(const QByteArray& path) {
    struct stat device {
    }, link{};
    if (::stat(path.constData(), &device) != 0)
        return {};
    if (::lstat(path.constData(), &link) != 0)
        link = device;
    QByteArray identity;
    for (const auto field : {std::uint64_t(device.st_dev), std::uint64_t(device.st_ino),
                             std::uint64_t(device.st_rdev), std::uint64_t(link.st_ino),
                             std::uint64_t(link.st_ctim.tv_sec), std::uint64_t(link.st_ctim.tv_nsec)})
        identity.append(reinterpret_cast<const char*>(&field), sizeof field);
    return identity;
}

} // namespace

PortWatch::PortWatch(Needs needs, QObject* parent) : QObject(parent), needs_(std::move(needs)) {
    connect(&timer_, &QTimer::timeout, this, &PortWatch::Look);
}

void PortWatch::SetLinkDown(bool down) {
    down_ = down;
    if (!down || stopped_)
        timer_.stop();
    else
        timer_.start(LookInterval);
}

void PortWatch::ConnectBegins() {
    seen_ = PresentPorts();
}

void PortWatch::PortLost(const QString& port) {
    seen_.remove(port);
}

void PortWatch::Stop() {
    stopped_ = true;
    timer_.stop();
}

QHash<QString, QByteArray> PortWatch::PresentPorts() const {
    QHash<QString, QByteArray> present;
    const auto add = [&present](const QString& port) {
        if (QByteArray identity = DeviceIdentity(DevicePathBytes(port)); !identity.isEmpty())
            present.insert(port, std::move(identity));
    };
    add(needs_.rememberedPort());
    if (const auto entries = needs_.listPorts())
        for (const PortEntry& entry : *entries)
            if (entry.kind != PortKind::Bluetooth) // never tried, so never a reason to connect
                add(entry.port);
    return present;
}

void PortWatch::Look() {
    if (!down_ || stopped_) {
        timer_.stop();
        return;
    }
    if (needs_.connectUnderWay())
        return; // looked at again once the connect has ended
    const QHash<QString, QByteArray> present = PresentPorts();
    QStringList appeared;
    for (auto port = present.cbegin(); port != present.cend(); ++port)
        if (seen_.value(port.key()) != port.value())
            appeared << port.key();
    seen_ = present;
    if (appeared.isEmpty())
        return;
    appeared.sort();
    const QString remembered = needs_.rememberedPort();
    needs_.connectTo(appeared.contains(remembered) ? remembered : appeared.first());
}

} // namespace sorvan
