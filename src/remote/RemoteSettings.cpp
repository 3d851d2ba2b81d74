#include "remote/RemoteSettings.h"

#include "files/FileLimits.h"
#include "files/IniFile.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace sorvan::remote {

namespace {

const QString Section = QStringLiteral("Remote");

bool IsHostName(const QString& name) {
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-.");
    return !name.isEmpty() && name.size() <= 253 &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return allowed.contains(c); });
}

} // namespace

RemoteAdminSettings RemoteAdminSettingsFromText(const QByteArray& text) {
    RemoteAdminSettings settings;
    if (const auto allowed = ReadIniBytes(text, Section, QStringLiteral("Allowed")))
        settings.allowed = allowed->trimmed().toLower() != "false" && allowed->trimmed() != "0";
    if (const auto port = ReadIniBytes(text, Section, QStringLiteral("Port"))) {
        bool ok = false;
        const uint number = port->trimmed().toUInt(&ok);
        if (ok && number > 0 && number <= 65535)
            settings.port = quint16(number);
    }
    if (const auto names = ReadIniBytes(text, Section, QStringLiteral("HostNames")))
        for (const QString& name : QString::fromUtf8(*names).split(',', Qt::SkipEmptyParts))
            if (IsHostName(name.trimmed().toLower()))
                settings.hostNames.append(name.trimmed().toLower());
    return settings;
}

RemoteAdminSettings ReadRemoteAdminSettings(const QStringList& systemConfigDirs) {
    for (const QString& folder : systemConfigDirs) {
        const RegularFileRead read = ReadRegularFile(folder + QStringLiteral("/sorvan/sorvan.ini"), SettingsFileMaxBytes);
        if (read.outcome == RegularFileRead::Outcome::Missing)
            continue;
        if (read.outcome == RegularFileRead::Outcome::Failed)
            return RemoteAdminSettings{false, 0, {}}; // an administrator's file that cannot be read forbids
        return RemoteAdminSettingsFromText(read.bytes);
    }
    return {};
}

QString RemoteUserFile(const QString& userConfigHome) {
    return userConfigHome + QStringLiteral("/sorvan/remote.ini");
}

bool ReadRemoteOn(const QString& userFile) {
    return IniFile(userFile).ReadString(Section, QStringLiteral("On"), QStringLiteral("false")).value_or("false") ==
           QStringLiteral("true");
}

std::optional<QString> WriteRemoteOn(const QString& userFile, bool on) {
    if (!QDir().mkpath(QFileInfo(userFile).absolutePath()))
        return QStringLiteral("cannot make the folder of %1").arg(userFile);
    return IniFile(userFile).WriteBytes(Section, QStringLiteral("On"), on ? "true" : "false");
}

} // namespace sorvan::remote
