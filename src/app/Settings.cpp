#include "Settings.h"

#include "IniFile.h"
#include "link/LinkControl.h"

#include <QMessageBox>

namespace sorvan {

void ShowIniReadErrorBox() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Read Error"),
                    QStringLiteral("Ini File Read Error"), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReadSettings(const QString& iniPath, LinkControl& link, const std::function<void()>& reportFailure) {
    try {
        std::optional<QString> port = IniFile(iniPath).ReadString(SettingsSection, PortKey, DefaultPort);
        if (!port) {
            reportFailure();
            return;
        }
        link.SetCurrentPort(*port);
        link.StartConnect();
    } catch (...) {
        reportFailure();
    }
}

bool WriteSettings(const QString& iniPath, const QString& port) {
    try {
        return IniFile(iniPath).WriteString(SettingsSection, PortKey, port);
    } catch (...) {
        return false;
    }
}

bool WriteSettings(const QString& iniPath, const LinkControl& link) { return WriteSettings(iniPath, link.CurrentPort()); }

} // namespace sorvan
