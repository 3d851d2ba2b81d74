// The phones and tablets paired with this console, in a file only the user can read. Of each device's
// key only its SHA-256 is kept: it is what the device's HMACs are keyed with, so the key itself never
// leaves the device after pairing. Owned by the remote thread, the one writer of the file.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace sorvan::remote {

struct PairedDevice {
    QString id;          // 16 hex digits, given at pairing
    QByteArray verifier; // SHA-256 of the device key
    QString name;
    QDateTime paired;
    QDateTime lastUse;
};

class PairedDevices {
public:
    // The file under the user's configuration folder: $XDG_CONFIG_HOME/sorvan/remote-devices.json.
    static QString DefaultPath();

    // Reads the file through the guarded reader; a missing file is no device, an unreadable one too
    // (and LoadProblem says why).
    explicit PairedDevices(QString path);

    const std::vector<PairedDevice>& All() const { return devices_; }
    const PairedDevice* Find(const QString& id) const;
    const QString& LoadProblem() const { return loadProblem_; }

    // Each saves the file whole, readable by the user alone; says why it failed, or nothing.
    std::optional<QString> Add(PairedDevice device);
    std::optional<QString> Remove(const QString& id);
    std::optional<QString> RemoveAll();
    std::optional<QString> Touch(const QString& id, const QDateTime& when);

private:
    std::optional<QString> Save() const;

    QString path_;
    std::vector<PairedDevice> devices_;
    QString loadProblem_;
};

} // namespace sorvan::remote
