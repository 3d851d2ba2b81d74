#include "Settings.h"

#include "IniFile.h"
#include "link/PortName.h"
#include "linkcontrol/LinkControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace sorvan {

namespace {

// The details go below the text in the same plain-text label: a port name is never read as markup.
void ShowErrorBox(const QString& caption, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Critical, caption, details.isEmpty() ? text : text + "\n\n" + details,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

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

} // namespace

void ShowIniReadErrorBox() {
    ShowErrorBox(QCoreApplication::translate("Settings", "Read Error"),
                 QCoreApplication::translate("Settings", "Ini File Read Error"), {});
}

void ShowIniWriteErrorBox(const QString& details) {
    ShowErrorBox(QCoreApplication::translate("Settings", "Write Error"),
                 QCoreApplication::translate("Settings", "Ini File Write Error"), details);
}

void ReadSettings(const SettingsFiles& files, LinkControl& link, const std::function<void()>& reportFailure) {
    try {
        const IniValueRead read = IniFile(files.read).ReadBytes(SettingsSection, PortKey);
        if (!read.ok || (read.value && read.value->contains('\0'))) {
            reportFailure();
            return;
        }
        link.SetCurrentPort(read.value ? PortNameFromBytes(*read.value) : DefaultPort);
        link.StartConnect();
    } catch (...) {
        reportFailure();
    }
}

bool WriteSettings(const QString& iniPath, const QString& port) {
    return !WriteFailure(iniPath, port);
}

bool WriteSettings(const QString& iniPath, const LinkControl& link) {
    return WriteSettings(iniPath, link.CurrentPort());
}

bool WriteSettings(const SettingsFiles& files, const QString& port,
                   const std::function<void(const QString& details)>& reportFailure) {
    if (files.makeWriteFolder)
        QDir().mkpath(QFileInfo(files.write).absolutePath()); // a failure shows in the write below
    const std::optional<QString> failure = WriteFailure(files.write, port);
    if (failure)
        reportFailure(QCoreApplication::translate("Settings", "The port in use, %1, could not be saved in %2: %3.")
                          .arg(port, QDir::toNativeSeparators(files.write), *failure));
    return !failure;
}

} // namespace sorvan
