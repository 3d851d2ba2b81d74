/*
 * Turns the serial ports Qt lists into pairs of device name and port name. Pairs() takes a new
 * device list on each call and hands it to PortPairsOf, which reads the by-id links once and looks
 * each device up by its canonical path. Nothing is kept between calls, so a replugged adapter
 * shows at the next one.
 */
#include "link/SystemPortPairSource.h"

#include "link/PortName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

namespace sorvan {

namespace {

std::string Bytes(const QString& text) {
    return PortNameToBytes(text).toStdString();
}

// Each device the by-id links point to, by its real path, with the link that names it.
QHash<QString, QString> StableNames(const QString& devRoot) {
    QHash<QString, QString> names;
    const QDir byId(QDir(devRoot).filePath(QStringLiteral("serial/by-id")));
    // QDir::System is needed: the links lead to device nodes, which QDir::Files alone leaves out.
    const auto links = byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (!link.isSymLink())
            continue;
        const QString target = link.canonicalFilePath(); // empty when the link is broken
        // insert replaces an existing value, so without the contains check the last link would
        // win.
        if (!target.isEmpty() && !names.contains(target))
            names.insert(target, link.absoluteFilePath());
    }
    return names;
}

} // namespace

std::optional<std::vector<PortPair>> PortPairsOf(const std::vector<SerialDevice>& devices,
                                                 const QString& devRoot) {
    if (devices.empty())
        return std::nullopt;
    const QHash<QString, QString> stable = StableNames(devRoot);
    const QString rootPath = QDir(devRoot).absolutePath();
    std::vector<PortPair> pairs;
    for (const SerialDevice& device : devices) {
        const QFileInfo info(device.location);
        // A device gone since it was listed has an empty canonical path; no link is stored under
        // an empty key, so its name comes from the fallback.
        QString name = stable.value(info.canonicalFilePath());
        // With devRoot /dev, /dev/ttyS0 becomes ttyS0, while /dev/pts/3 keeps its full path.
        if (name.isEmpty())
            name = info.absolutePath() == rootPath ? info.fileName() : device.location;
        // rfcomm devices are the kernel's Bluetooth serial ports; they rarely describe themselves.
        const bool bluetooth = info.fileName().startsWith(QLatin1String("rfcomm"));
        QString description = device.description;
        if (bluetooth && description.isEmpty())
            description = QCoreApplication::translate("PortList", "Bluetooth");
        pairs.push_back({"\\Device\\" + Bytes(description), Bytes(name),
                         bluetooth ? PortKind::Bluetooth : PortKind::Serial});
    }
    return pairs;
}

std::vector<SerialDevice> SystemSerialDevices() {
    std::vector<SerialDevice> devices;
    for (const auto& info : QSerialPortInfo::availablePorts())
        devices.push_back({info.systemLocation(), info.description()});
    return devices;
}

std::optional<std::vector<PortPair>> SystemPortPairSource::Pairs() const {
    return PortPairsOf(SystemSerialDevices(), devRoot_);
}

} // namespace sorvan
