// The remote as the console sees it, on the UI thread: it starts and stops the remote thread, tells the
// server what the console shows, and decides the wishes that come back against the console's lamps,
// pressing a key through the one key path only when one is needed. Every call between the two threads
// goes through a mailbox; neither waits for the other, except Stop's join of the remote thread.
#pragma once

#include "link/Mailbox.h"
#include "remote/RemoteConsole.h"
#include "remote/RemoteServer.h"
#include "remote/RemoteServerEvents.h"
#include "remote/Wish.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <vector>

namespace sorvan::remote {

// The port the page is reached at unless an administrator sets another.
inline constexpr quint16 DefaultRemotePort = 8047;

class RemoteService final : public QObject, private RemoteServerEvents {
    Q_OBJECT
public:
    RemoteService(RemoteConsole& console, ServerOptions options, QObject* parent = nullptr);
    ~RemoteService() override;

    // Starts the remote thread and listens; Listening or ListenFailed follows.
    void Start();
    // Closes every socket and joins the remote thread: afterwards nothing listens.
    void Stop();
    bool Running() const { return server_ != nullptr; }

    // What the console shows, as it changes.
    void OnFrame(const TStateImage& image);
    void OnLinkDown(bool down);
    void OnSetupsChanged();
    void OnSetupProgress(const QString& text);
    void OnNamesChanged();
    // The console's language changed: the page's texts follow.
    void OnLanguageChanged();

    // The pairing dialog and the paired devices' list.
    void OpenPairing();
    void ClosePairing();
    void AnswerApproval(quint64 request, bool allow);
    void ListDevices();
    void Revoke(const QString& device);
    void ForgetAll();

    // For tests of the limits: the server's connections, told by ConnectionCount.
    void CountConnections();

signals:
    void Listening(const QStringList& addresses, quint16 port, bool secure, const QString& note);
    void ListenFailed(const QString& why);
    void PairingOpened(const QString& secret, const QString& code);
    void ApprovalAsked(quint64 request, const QString& name, const QString& address, const QString& check);
    void Paired(const QString& name);
    void DevicesListed(const std::vector<sorvan::remote::PairedDevice>& devices);
    void WishDecided(const sorvan::remote::Wish& wish, sorvan::remote::WishAnswer answer);
    void ConnectionCount(int count);

private:
    // RemoteServerEvents, on the UI thread.
    void OnListening(const QStringList& addresses, quint16 port, bool secure, const QString& note) override;
    void OnListenFailed(const QString& why) override;
    void OnPairingOpened(const QString& secret, const QString& code) override;
    void OnApprovalAsked(quint64 request, const QString& name, const QString& address,
                         const QString& check) override;
    void OnPaired(const QString& name) override;
    void OnWish(quint64 session, const Wish& wish) override;
    void OnDevices(const std::vector<PairedDevice>& devices) override;

    WishAnswer Decide(const Wish& wish);
    void Publish(SnapshotPart part);
    template <typename Call> void ToServer(Call call);

    Mailbox inbox_{this}; // what the remote thread hands to this one
    RemoteConsole& console_;
    const ServerOptions options_;
    QThread thread_;
    RemoteServer* server_ = nullptr; // lives on thread_; reached only through its inbox
    ConsoleSnapshot snapshot_;
    WishesInFlight inFlight_;
};

} // namespace sorvan::remote
