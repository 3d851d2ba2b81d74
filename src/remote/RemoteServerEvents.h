// What the remote thread tells the UI thread. The server calls these only through the UI thread's
// mailbox, so they run there, in the order made.
#pragma once

#include "remote/PairedDevices.h"
#include "remote/Wish.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sorvan::remote {

class RemoteServerEvents {
public:
    virtual ~RemoteServerEvents() = default;

    // The server listens on port; addresses: this PC's own, as a page is reached. secure: over HTTPS;
    // note: what the administrator may want to know (a key file others can read), or empty.
    virtual void OnListening(const QStringList& addresses, quint16 port, bool secure, const QString& note) = 0;
    virtual void OnListenFailed(const QString& why) = 0;
    virtual void OnPairingOpened(const QString& secret, const QString& code) = 0;
    // A page gave the right secret or code: the teacher is asked.
    virtual void OnApprovalAsked(quint64 request, const QString& name, const QString& address,
                                 const QString& check) = 0;
    virtual void OnPaired(const QString& name) = 0;
    // An authenticated, counted and rate-limited wish from connection session.
    virtual void OnWish(quint64 session, const Wish& wish) = 0;
    // The paired devices (without their verifiers), after a change or when asked.
    virtual void OnDevices(const std::vector<PairedDevice>& devices) = 0;
};

} // namespace sorvan::remote
