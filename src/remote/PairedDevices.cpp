/*
 * Loads the paired devices from one JSON file into a vector when constructed, and from then on
 * treats that vector as the truth. Lookups read only the vector; each change is made in it first
 * and then the whole list is written out again by Save. So a failed save returns its reason while
 * the change stays in memory until the object goes.
 */
#include "remote/PairedDevices.h"

#include "files/RegularFile.h"
#include "files/WholeFileSave.h"
#include "remote/RemoteLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvan::remote {

namespace {

constexpr auto FileMode = S_IRUSR | S_IWUSR;

// Missing or mistyped fields come out as empty strings or invalid dates; only the id and the
// verifier decide whether the entry counts. The verifier is measured after decoding: 64 hex digits
// give the 32 bytes of a SHA-256.
std::optional<PairedDevice> ReadDevice(const QJsonObject& object) {
    PairedDevice device;
    device.id = object.value("id").toString();
    device.verifier = QByteArray::fromHex(object.value("sha256").toString().toLatin1());
    device.name = object.value("name").toString().left(MaxDeviceNameLength);
    device.paired = QDateTime::fromString(object.value("paired").toString(), Qt::ISODate);
    device.lastUse = QDateTime::fromString(object.value("lastUse").toString(), Qt::ISODate);
    if (device.id.size() != 16 || device.verifier.size() != 32)
        return std::nullopt;
    return device;
}

QJsonObject WriteDevice(const PairedDevice& device) {
    return {{"id", device.id},
            {"sha256", QString::fromLatin1(device.verifier.toHex())},
            {"name", device.name},
            {"paired", device.paired.toString(Qt::ISODate)},
            {"lastUse", device.lastUse.toString(Qt::ISODate)}};
}

} // namespace

QString PairedDevices::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/sorvan/remote-devices.json");
}

PairedDevices::PairedDevices(QString path) : path_(std::move(path)) {
    const RegularFileRead read = ReadRegularFile(path_, DeviceFileMaxBytes);
    if (read.outcome == RegularFileRead::Outcome::Failed) {
        loadProblem_ = UnreadableFileText(path_, read.failure);
        return;
    }
    if (read.outcome != RegularFileRead::Outcome::Read)
        return;
    const QJsonArray list = QJsonDocument::fromJson(read.bytes).object().value("devices").toArray();
    for (const QJsonValue& value : list) {
        if (int(devices_.size()) >= MaxPairedDevices)
            break;
        // Find searches what is loaded so far, so of two entries with one id the first is kept.
        if (auto device = ReadDevice(value.toObject()); device && !Find(device->id))
            devices_.push_back(std::move(*device));
    }
}

// The pointer leads into devices_, so a call to Add, Remove or RemoveAll can leave it dangling.
const PairedDevice* PairedDevices::Find(const QString& id) const {
    const auto found = std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d.id == id; });
    return found == devices_.end() ? nullptr : &*found;
}

std::optional<QString> PairedDevices::Add(PairedDevice device) {
    devices_.push_back(std::move(device));
    return Save();
}

std::optional<QString> PairedDevices::Remove(const QString& id) {
    std::erase_if(devices_, [&](const auto& d) { return d.id == id; });
    return Save();
}

std::optional<QString> PairedDevices::RemoveAll() {
    devices_.clear();
    return Save();
}

// An unknown id changes nothing, yet the file is still written.
std::optional<QString> PairedDevices::Touch(const QString& id, const QDateTime& when) {
    for (auto& device : devices_)
        if (device.id == id)
            device.lastUse = when;
    return Save();
}

std::optional<QString> PairedDevices::Save() const {
    QJsonArray list;
    for (const auto& device : devices_)
        list.append(WriteDevice(device));
    const QByteArray bytes = QJsonDocument(QJsonObject{{"devices", list}}).toJson();
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return QStringLiteral("cannot make the folder of %1").arg(path_);
    // The file is made readable by the user alone before the first byte goes in; a whole-file save
    // keeps the mode of the file it replaces.
    const QByteArray name = QFile::encodeName(path_);
    // Without O_TRUNC the old list stays whole until SaveWholeFile replaces it. O_NOFOLLOW refuses
    // a symbolic link as the last part of the path, and O_NONBLOCK keeps a FIFO there from hanging
    // the open. The mode given here counts only for a new file and is cut by the umask, hence
    // fchmod.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FileMode);
    if (fd >= 0) {
        ::fchmod(fd, FileMode);
        ::close(fd);
    }
    if (auto failure = SaveWholeFile(path_, bytes))
        return failure;
    ::chmod(name.constData(), FileMode);
    return std::nullopt;
}

} // namespace sorvan::remote
