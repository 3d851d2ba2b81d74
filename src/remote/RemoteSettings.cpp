/*
 * Turns the administrator's ini text into a RemoteAdminSettings and keeps the teacher's choice in
 * a file of its own. ReadRemoteAdminSettings picks the one settings file that counts and hands its
 * bytes to RemoteAdminSettingsFromText, which starts from the struct's defaults and changes them
 * key by key. ReadRemoteOn and WriteRemoteOn do not look at the administrator's answer, so the
 * caller has to combine the two.
 */
#include "remote/RemoteSettings.h"

#include "files/FileLimits.h"
#include "files/IniFile.h"
#include "files/Preferences.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace sorvan::remote {

namespace {

const QString Section = QStringLiteral("Remote");

// Only lower-case letters pass, so the name must be lowered before the call. 253 is the longest
// name DNS allows in text form. A port is turned down too, as in "lab-pc:80".
bool IsHostName(const QString& name) {
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-.");
    return !name.isEmpty() && name.size() <= 253 &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return allowed.contains(c); });
}

} // namespace

RemoteAdminSettings RemoteAdminSettingsFromText(const QByteArray& text, const QString& path) {
    RemoteAdminSettings settings;
    const auto refuse = [&](const QString& key, const QByteArray& value) {
        settings.problems << InvalidPreferenceText(path, key, QString::fromUtf8(value.trimmed()));
    };
    if (const auto allowed = ReadIniBytes(text, Section, QStringLiteral("Allowed")))
        settings.allowed = allowed->trimmed().toLower() != "false" && allowed->trimmed() != "0";
    if (const auto port = ReadIniBytes(text, Section, QStringLiteral("Port"))) {
        bool ok = false;
        // toUInt clears ok for text, a minus sign or a number too large for uint. With the range
        // check below, "80a", 0 and 70000 all end in refuse and the port stays 0.
        const uint number = port->trimmed().toUInt(&ok);
        if (ok && number > 0 && number <= 65535)
            settings.port = quint16(number);
        else
            refuse(QStringLiteral("Port"), *port);
    }
    if (const auto names = ReadIniBytes(text, Section, QStringLiteral("HostNames")))
        for (const QString& name : QString::fromUtf8(*names).split(',', Qt::SkipEmptyParts)) {
            // Each name is judged by itself: "lab-pc, bad_name" keeps lab-pc and reports bad_name.
            // A part made of spaces is not skipped by the split but refused as an empty name.
            if (IsHostName(name.trimmed().toLower()))
                settings.hostNames.append(name.trimmed().toLower());
            else
                refuse(QStringLiteral("HostNames"), name.toUtf8());
        }
    // Paths are taken as written; whether they can be used is found when the remote starts.
    if (const auto file = ReadIniBytes(text, Section, QStringLiteral("CertificateFile")))
        settings.certificateFile = QString::fromUtf8(file->trimmed());
    if (const auto file = ReadIniBytes(text, Section, QStringLiteral("KeyFile")))
        settings.keyFile = QString::fromUtf8(file->trimmed());
    if (const auto names = ReadIniBytes(text, Section, QStringLiteral("Names"))) {
        const QByteArray value = names->trimmed().toLower();
        if (value == "true" || value == "false")
            settings.names = value == "true";
        else
            refuse(QStringLiteral("Names"), *names);
    }
    return settings;
}

RemoteAdminSettings ReadRemoteAdminSettings(const QStringList& systemConfigDirs) {
    for (const QString& folder : systemConfigDirs) {
        const QString path = folder + QStringLiteral("/sorvan/sorvan.ini");
        const RegularFileRead read = ReadRegularFile(path, SettingsFileMaxBytes);
        if (read.outcome == RegularFileRead::Outcome::Missing)
            continue;
        if (read.outcome == RegularFileRead::Outcome::Failed) {
            RemoteAdminSettings forbidden; // an administrator's file that cannot be read forbids
            forbidden.allowed = false;
            return forbidden;
        }
        // The first file found decides alone: later folders are not merged in, even for keys this
        // file leaves out.
        return RemoteAdminSettingsFromText(read.bytes, path);
    }
    return {};
}

QString RemoteUserFile(const QString& userConfigHome) {
    return userConfigHome + QStringLiteral("/sorvan/remote.ini");
}

bool ReadRemoteOn(const QString& userFile) {
    // Compared with "true" exactly. A missing key gives the default and a read without a value
    // gives "false", so both mean off.
    return IniFile(userFile).ReadString(Section, QStringLiteral("On"), QStringLiteral("false")).value_or("false") ==
           QStringLiteral("true");
}

std::optional<QString> WriteRemoteOn(const QString& userFile, bool on) {
    if (!QDir().mkpath(QFileInfo(userFile).absolutePath()))
        return QStringLiteral("cannot make the folder of %1").arg(userFile);
    return IniFile(userFile).WriteBytes(Section, QStringLiteral("On"), on ? "true" : "false");
}

} // namespace sorvan::remote
