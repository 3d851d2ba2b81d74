// The remote in the console's window: the "Remote control" menu (on or off, remembered for this teacher;
// forbidden by the administrator's settings), pairing and the paired devices, and a line in the status
// bar saying at which address the page is reached. Off, nothing listens, and the server side is not even
// loaded: a session comes from the remote's module once the remote is turned on (RemoteModule.h).
#pragma once

#include "remote/RemoteConsole.h"
#include "remote/RemoteSettings.h"
#include "remoteui/RemoteModule.h"
#include "remoteui/RemoteSession.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QDialog;
class QLabel;
class QMainWindow;
class QMenu;

namespace sorvan::remote {

class RemoteControl final : public QObject, private RemoteSessionEvents {
    Q_OBJECT
public:
    // Where sessions come from, asked each time the remote is turned on.
    using SessionSource = std::function<RemoteSessionSource()>;
    // userFile: where this teacher's on or off is kept (RemoteUserFile). source: the module beside the
    // executable or installed (LoadRemoteModule), unless a caller links the server side itself.
    RemoteControl(QMainWindow& window, RemoteConsole& console, RemoteAdminSettings admin, QString userFile,
                  QString devicesPath, SessionSource source = LoadInstalledModule);
    ~RemoteControl() override;

    // The module for the running executable.
    static RemoteSessionSource LoadInstalledModule();

    RemoteSession* Session() const { return session_.get(); }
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
    // RemoteSessionEvents.
    void OnListening(const QStringList& addresses, quint16 port, bool secure, const QString& note) override;
    void OnListenFailed(const QString& why) override;

    void Start();
    QString SourceProblem(const RemoteSessionSource& source) const;
    void Stop();
    void Retranslate();
    void ShowAddress();

    QMainWindow& window_;
    RemoteConsole& console_;
    const RemoteAdminSettings admin_;
    const QString userFile_;
    const QString devicesPath_;
    const SessionSource source_;
    std::unique_ptr<RemoteSession> session_;
    QMenu* menu_;
    QAction* on_;
    QAction* pair_;
    QAction* devices_;
    QLabel* status_;
    QString address_;
    quint16 port_ = 0;
    bool secure_ = false;
    bool keyReadableByOthers_ = false;
    QPointer<QDialog> pairing_;
    QPointer<QDialog> devicesDialog_;
};

} // namespace sorvan::remote
