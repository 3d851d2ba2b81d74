// The remote's server side as the console's window holds it while the remote is on. It lives in a module
// of its own, loaded only when the remote is turned on, so that a console with the remote off never
// loads the network libraries (RemoteModule.h). Plain C++ across the boundary: the module is built with
// the program and loaded by it alone, and neither side sees the other's Qt classes. Any change here
// changes the entry's name (RemoteModuleEntry), so an older module is refused rather than misread.
#pragma once

#include "protocol/StatusFrame.h"

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace sorvan::remote {

class RemoteConsole;

struct RemoteSessionOptions {
    quint16 port = 0;      // the port the page is reached at; 0: the default port
    QStringList hostNames; // names an administrator gave this PC
    QString devicesPath;   // the paired devices' file
    QString certificateFile; // the school's certificate and key (PEM): both set, the page is served over
    QString keyFile;         // HTTPS or not at all
    bool names = false;      // the class's names to authenticated pages; honoured only over HTTPS
};

// What a session tells the window, on the UI thread.
class RemoteSessionEvents {
public:
    // secure: over HTTPS. note: a warning about the certificate's files worth the teacher's eye, or empty.
    virtual void OnListening(const QStringList& addresses, quint16 port, bool secure, const QString& note) = 0;
    virtual void OnListenFailed(const QString& why) = 0;

protected:
    ~RemoteSessionEvents() = default;
};

// A running remote, from start to its deletion, which closes every socket and joins the remote thread.
class RemoteSession {
public:
    virtual ~RemoteSession() = default;

    // What the console shows, as it changes.
    virtual void OnFrame(const TStateImage& image) = 0;
    virtual void OnLinkDown(bool down) = 0;
    virtual void OnSetupProgress(const QString& text) = 0;
    virtual void OnSetupsChanged() = 0;
    virtual void OnNamesChanged() = 0;
    virtual void OnLanguageChanged() = 0;

    // The pairing dialog for the page at pageAddress ("https://192.168.1.20:8047/"), and the paired
    // devices' list: windows of parent's that the caller shows, and deletes before it deletes the session.
    virtual QDialog* NewPairingDialog(const QString& pageAddress, QWidget* parent) = 0;
    virtual QDialog* NewDevicesDialog(QWidget* parent) = 0;
};

// Starts a session, listening at once: events hears OnListening or OnListenFailed. Nothing when it cannot.
// console and events outlive the session.
using RemoteSessionStart = RemoteSession*(RemoteConsole& console, const RemoteSessionOptions& options,
                                          RemoteSessionEvents& events);

// The module's one exported function, a RemoteSessionStart.
inline constexpr char RemoteModuleEntry[] = "sorvan_remote_session_start_2";

} // namespace sorvan::remote
