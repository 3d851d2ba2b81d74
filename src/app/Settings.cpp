#include "Settings.h"

#include "files/IniFile.h"
#include "link/PortName.h"
#include "linkcontrol/LinkControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace sorvan {

namespace {

// Why the port could not be written, or nothing when it was.
std::optional<QString> WriteFailure(const QString& iniPath, const QString& port) {
    try {
        return IniFile(iniPath).WriteBytes(SettingsSection, PortKey, PortNameToBytes(port));
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("Settings", "unknown error");
    }
}

// Makes folder and the folders above it that are missing; says why it could not, in the system's words
// (a read-only file system is "Read-only file system", not the missing file the write would meet).
std::optional<QString> MakeFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0)
        return S_ISDIR(info.st_mode)
                   ? std::nullopt
                   : std::optional<QString>(
                         QCoreApplication::translate("Settings", "%1 is not a folder").arg(folder));
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder) {
        if (auto failure = MakeFolder(parent))
            return failure;
    }
    if (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

void ShowIniReadErrorBox() {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Settings", "Read Error"),
                    QCoreApplication::translate("Settings", "Ini File Read Error"), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString IniWriteErrorLine(const QString& details) {
    return QCoreApplication::translate("Settings", "Ini File Write Error") + QStringLiteral(": ") + details;
}

SettingsRead ReadSettings(const SettingsFiles& files, LinkControl& link,
                          const std::function<void()>& reportFailure,
                          const std::optional<QString>& portForThisRun) {
    SettingsRead result;
    try {
        const IniValueRead read = IniFile(files.read).ReadBytes(SettingsSection, PortKey);
        if (!read.ok || (read.value && read.value->contains('\0'))) {
            result.ok = false;
        } else {
            if (read.value)
                result.stored = PortNameFromBytes(*read.value);
            link.SetCurrentPort(portForThisRun.value_or(result.stored.value_or(DefaultPort)));
            link.StartConnect();
        }
    } catch (...) {
        result = {false, {}};
    }
    if (!result.ok) {
        reportFailure();
        // A port named for this run is tried whatever the file says.
        if (portForThisRun) {
            link.SetCurrentPort(*portForThisRun);
            link.StartConnect();
        }
    }
    return result;
}

bool WriteSettings(const QString& iniPath, const QString& port) {
    return !WriteFailure(iniPath, port);
}

bool WriteSettings(const QString& iniPath, const LinkControl& link) {
    return WriteSettings(iniPath, link.CurrentPort());
}

bool WriteSettings(const SettingsFiles& files, const QString& port,
                   const std::function<void(const QString& details)>& reportFailure) {
    std::optional<QString> failure;
    if (files.makeWriteFolder)
        failure = MakeFolder(QFileInfo(files.write).absolutePath());
    if (!failure)
        failure = WriteFailure(files.write, port);
    if (failure)
        // The reason first: a status line too narrow for the whole text still shows it.
        reportFailure(
            QCoreApplication::translate("Settings", "%1: the port in use, %2, could not be saved in %3.")
                .arg(*failure, port, QDir::toNativeSeparators(files.write)));
    return !failure;
}

SettingsRead RememberedPort::Read(LinkControl& link, const std::function<void()>& reportFailure,
                                  const std::optional<QString>& portForThisRun) {
    const SettingsRead read = ReadSettings(files_, link, reportFailure, portForThisRun);
    // What was read is what the file to be written holds when both are one file; an administrator's
    // default is not copied into the user's file unless the port changes.
    stored_ = read.stored;
    return read;
}

bool RememberedPort::Save(const QString& port,
                          const std::function<void(const QString& line)>& reportFailure) {
    if (stored_ == port)
        return true;
    const bool saved = WriteSettings(files_, port, [&](const QString& details) {
        if (!std::exchange(writeFailed_, true))
            reportFailure(IniWriteErrorLine(details));
    });
    if (saved)
        stored_ = port;
    return saved;
}

} // namespace sorvan
