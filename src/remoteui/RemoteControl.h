// The remote in the console's window: the "Remote control" menu (on or off, remembered for this teacher;
// forbidden by the administrator's settings), pairing and the paired devices, and a line in the status
// bar saying at which address the page is reached. Off, nothing listens.
#pragma once

#include "remote/RemoteConsole.h"
#include "remote/RemoteServer.h"
#include "remote/RemoteSettings.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace sorvan::remote {

class PairingDialog;
class PairedDevicesDialog;
class RemoteService;

class RemoteControl final : public QObject {
    Q_OBJECT
public:
    // userFile: where this teacher's on or off is kept (RemoteUserFile).
    RemoteControl(QMainWindow& window, RemoteConsole& console, RemoteAdminSettings admin, QString userFile,
                  QString devicesPath);
    ~RemoteControl() override;

    RemoteService* Service() const { return service_.get(); }
    QMenu* Menu() const { return menu_; }
    // The console's state, handed on while the remote runs.
    void OnFrame(const TStateImage& image);
    void OnLinkDown(bool down);
    void OnSetupProgress(const QString& text);
    void OnSetupsChanged();
    // The class on the seats changed; the remote shows names only where the administrator allows.
    void OnNamesChanged();
    // Where a page is reached while the remote listens ("https://192.168.1.20:8047/").
    QString PageAddress() const;
    // The status bar's line: the address, or why the remote could not start.
    QString StatusText() const;

    void SetOn(bool on);
    void OpenPairing();
    void OpenDevices();

protected:
    // The window's language changes: the menu, the status line and the page's texts follow.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Stop();
    void Retranslate();
    void ShowAddress();

    QMainWindow& window_;
    RemoteConsole& console_;
    const RemoteAdminSettings admin_;
    const QString userFile_;
    const QString devicesPath_;
    std::unique_ptr<RemoteService> service_;
    QMenu* menu_;
    QAction* on_;
    QAction* pair_;
    QAction* devices_;
    QLabel* status_;
    QString address_;
    quint16 port_ = 0;
    bool secure_ = false;
    bool keyReadableByOthers_ = false;
    QPointer<PairingDialog> pairing_;
    QPointer<PairedDevicesDialog> devicesDialog_;
};

} // namespace sorvan::remote
