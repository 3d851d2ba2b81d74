// The remote server's WebSocket side: the hello, pairing with the teacher's approval, authentication, the
// wishes, and what the console shows fanned out to the authenticated pages; the paired devices.
#include "remote/RemoteCrypto.h"
#include "remote/RemoteLimits.h"
#include "remote/RemoteServerParts.h"

#include <QDateTime>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace sorvan::remote {

// Pairs each upgraded socket with the record its TCP connection already has. The QWebSocket
// carries no connection id, so the match is by peer address and port among the records in
// Stage::Handshake. From here on the record is a session: it gets a nonce, and the hello that
// carries it goes out first.
void RemoteServer::OnNewWebSocket() {
    while (QWebSocket* ws = wsServer_->nextPendingConnection()) {
        // Before the event loop runs again, so before the first frame is read.
        ws->setMaxAllowedIncomingFrameSize(quint64(MaxWebSocketMessageBytes));
        ws->setMaxAllowedIncomingMessageSize(quint64(MaxWebSocketMessageBytes));
        ws->setParent(this);
        const auto found = std::find_if(connections_.begin(), connections_.end(), [&](const auto& entry) {
            return entry.second.stage == Stage::Handshake && entry.second.address.isEqual(ws->peerAddress()) &&
                   entry.second.peerPort == ws->peerPort();
        });
        // Without a record there is no id to hand to OnMessage, so such a socket is ended at once.
        if (found == connections_.end()) {
            ws->abort();
            ws->deleteLater();
            continue;
        }
        Connection& c = found->second;
        const quint64 id = c.id;
        c.stage = Stage::Session;
        c.ws = ws;
        // The clocks restart here, so the time spent on the request and the upgrade does not count
        // against the session.
        c.since = c.heard = c.pinged = Clock::now();
        // Fresh for each connection. The MACs checked in OnAuth and OnWant both cover it, so one
        // recorded on another connection does not match here.
        c.nonce = RandomBytes(16);
        // The handlers hold the id, not the Connection: the record may be gone when a signal
        // arrives, and Find then gives null.
        connect(ws, &QWebSocket::textMessageReceived, this,
                [this, id](const QString& text) { OnMessage(id, text.toUtf8()); });
        // The pages' protocol is text only; a binary message ends the connection.
        connect(ws, &QWebSocket::binaryMessageReceived, this, [this, id] { Drop(id); });
        connect(ws, &QWebSocket::pong, this, [this, id] {
            if (Connection* c = Find(id))
                c->heard = Clock::now();
        });
        connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
        Send(c, HelloText(c.nonce, snapshot_.texts));
    }
}

// Sorts a page's message by what the session may ask at this point. A wish needs an authenticated
// session, or the connection is dropped. Pairing and authentication are taken only from a session
// that is neither authenticated nor waiting for the teacher, so a second pairing request sent
// meanwhile does not ask the teacher again.
void RemoteServer::OnMessage(quint64 id, const QByteArray& text) {
    Connection* c = Find(id);
    if (!c || !c->ws)
        return;
    c->heard = Clock::now();
    const PageMessage message = ReadPageMessage(text);
    if (const auto* want = std::get_if<WantRequest>(&message)) {
        if (!c->authenticated)
            return Drop(id);
        return OnWant(*c, *want);
    }
    if (c->authenticated || c->awaitingApproval)
        return; // nothing else is asked of a session once it is known
    if (const auto* pair = std::get_if<PairRequest>(&message))
        return OnPair(*c, *pair);
    if (const auto* auth = std::get_if<AuthRequest>(&message))
        return OnAuth(*c, *auth);
    // Neither a wish, a pairing nor an authentication, from a session not yet known.
    Drop(id);
}

// The first half of pairing: checks the secret, or the code when no secret was sent, then leaves
// the decision to the teacher. AnswerApproval is the second half. A refusal here leaves the socket
// open.
void RemoteServer::OnPair(Connection& c, const PairRequest& pair) {
    const auto now = Clock::now();
    const Pairing::Outcome outcome =
        pair.secret.isEmpty() ? pairing_.TryCode(pair.code, now) : pairing_.TrySecret(pair.secret, now);
    // A full device list gets the same reply as a wrong code. AnswerApproval checks the limit
    // again, since other devices may be paired while the teacher decides.
    if (outcome != Pairing::Outcome::Accepted || int(devices_->All().size()) >= MaxPairedDevices) {
        Send(c, PairRefusedText());
        return;
    }
    c.awaitingApproval = true;
    c.pairName = pair.name.isEmpty() ? tr("Unnamed device") : pair.name;
    // The same check code goes to the page and to the teacher, who can compare the two before
    // allowing.
    const QString check = NewCheckCode();
    Send(c, CheckText(check));
    const QString name = c.pairName;
    // The connection's id serves as the request number and comes back in AnswerApproval.
    ToUi([request = c.id, name, address = AddressText(c.address), check](RemoteServerEvents& e) {
        e.OnApprovalAsked(request, name, address, check);
    });
}

// Ends the wait begun in OnPair. If the page has left, or the request was answered before, nothing
// happens, because awaitingApproval is cleared by the first answer.
void RemoteServer::AnswerApproval(quint64 request, bool allow) {
    Connection* c = Find(request);
    if (!c || !c->awaitingApproval || !c->ws)
        return;
    c->awaitingApproval = false;
    if (!allow || int(devices_->All().size()) >= MaxPairedDevices) {
        Send(*c, PairRefusedText());
        c->ws->close(CloseRefused);
        return;
    }
    // The page gets the key itself; the device's record keeps only its SHA-256 hash as the
    // verifier. The session is still unauthenticated after this: the page has to prove itself
    // through OnAuth like any returning device.
    const QByteArray key = RandomBytes(32);
    PairedDevice device;
    device.id = QString::fromLatin1(RandomBytes(8).toHex());
    device.verifier = Sha256(key);
    device.name = c->pairName;
    device.paired = device.lastUse = QDateTime::currentDateTimeUtc();
    const auto failure = devices_->Add(device);
    Q_UNUSED(failure); // the device works for this run even when the file could not be written
    Send(*c, PairedText(device.id, key));
    c->since = Clock::now(); // its time to authenticate starts now, however long the teacher took
    ToUi([name = device.name](RemoteServerEvents& e) { e.OnPaired(name); });
    TellDevices();
}

// The page proves it holds the key by a MAC over this connection's nonce, keyed with the verifier.
// An unknown device and a wrong MAC get the same reply, so the reply does not tell which ids
// exist.
void RemoteServer::OnAuth(Connection& c, const AuthRequest& auth) {
    const PairedDevice* device = devices_->Find(auth.device);
    if (!device || !SameSecret(HmacSha256(device->verifier, AuthMessage(c.nonce)), auth.mac)) {
        Send(c, AuthRefusedText());
        if (c.ws)
            c.ws->close(CloseRefused);
        return;
    }
    c.authenticated = true;
    // Copied into the connection, so that OnWant needs no lookup and Revoke can find the device's
    // sessions.
    c.device = device->id;
    c.verifier = device->verifier;
    // The first wish of a session must therefore carry counter 1.
    c.counter = 0;
    devices_->Touch(device->id, QDateTime::currentDateTimeUtc());
    // The page starts from the whole snapshot; later changes reach it in parts through Publish.
    Send(c, SnapshotText(Shown()));
}

// Checks a wish before it crosses to the UI thread. The MAC covers the nonce, the counter and the
// wish's text. With c.counter at 4 only 5 is accepted: 4 again or 6 is refused, and the counter
// stays at 4.
void RemoteServer::OnWant(Connection& c, const WantRequest& want) {
    const bool genuine = SameSecret(HmacSha256(c.verifier, WantMessage(c.nonce, want.counter, want.wish)), want.mac);
    // The counter rises by one each wish: a recorded wish sent again is refused.
    if (!genuine || want.counter != c.counter + 1) {
        Send(c, AnswerText(WishId(want.wish), WishAnswer::Refused));
        return;
    }
    // Advanced before the wish is parsed or rate-limited, so a genuine wish refused below still
    // uses up its number and the next one must carry the following number.
    c.counter = want.counter;
    const auto wish = ReadWish(want.wish);
    if (!wish || !TakeWishToken(c.device)) {
        Send(c, AnswerText(WishId(want.wish), WishAnswer::Refused));
        return;
    }
    ToUi([session = c.id, wish = *wish](RemoteServerEvents& e) { e.OnWish(session, wish); });
}

// A token bucket per device, shared by all its connections, so reconnecting does not refill it.
// With 0.5 tokens left and 0.4 earned since, it holds 0.9: refused, but the 0.9 is kept towards
// the next wish.
bool RemoteServer::TakeWishToken(const QString& device) {
    const auto now = Clock::now();
    // A device's first wish finds a full bucket; an existing one is left as it is.
    auto [entry, added] = buckets_.try_emplace(device, Bucket{double(WishBurst), now});
    Bucket& bucket = entry->second;
    const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
    bucket.tokens = std::min(double(WishBurst), bucket.tokens + seconds * WishesPerSecond);
    bucket.filled = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

// The answer comes back from the UI thread later, when the session may have gone or been revoked;
// it is then discarded.
void RemoteServer::Answer(quint64 session, qint64 wishId, WishAnswer answer) {
    if (Connection* c = Find(session); c && c->authenticated)
        Send(*c, AnswerText(wishId, answer));
}

void RemoteServer::Publish(const ConsoleSnapshot& snapshot, SnapshotPart part) {
    // Kept even when the names may not be sent, since Shown takes them out of each copy.
    snapshot_ = snapshot;
    if (part == SnapshotPart::Names && !NamesAllowed())
        return;
    const ConsoleSnapshot shown = Shown();
    const QByteArray text = part == SnapshotPart::State    ? StateText(shown)
                            : part == SnapshotPart::Setups ? SetupsText(shown)
                            : part == SnapshotPart::Names  ? NamesText(shown)
                                                           : TextsText(shown);
    // Ids are gathered first because Send can drop a connection, which must not disturb a walk
    // over the map.
    std::vector<quint64> ids;
    for (const auto& [id, c] : connections_)
        if (c.authenticated)
            ids.push_back(id);
    for (quint64 id : ids)
        if (Connection* c = Find(id))
            Send(*c, text);
}

void RemoteServer::Send(Connection& c, const QByteArray& text) {
    if (!c.ws)
        return;
    // A peer that does not read is not given more memory.
    if (c.ws->bytesToWrite() > MaxUnsentBytes)
        return Drop(c.id);
    c.ws->sendTextMessage(QString::fromUtf8(text));
}

void RemoteServer::OpenPairing() {
    const Pairing::Opened opened = pairing_.Open(Clock::now());
    ToUi([opened](RemoteServerEvents& e) { e.OnPairingOpened(opened.secret, opened.code); });
}

void RemoteServer::ClosePairing() {
    pairing_.Close();
}

void RemoteServer::ListDevices() {
    TellDevices();
}

void RemoteServer::TellDevices() {
    std::vector<PairedDevice> devices = devices_ ? devices_->All() : std::vector<PairedDevice>{};
    // Only this copy loses its verifiers; the stored devices keep theirs.
    for (auto& device : devices)
        device.verifier.clear();
    ToUi([devices](RemoteServerEvents& e) { e.OnDevices(devices); });
}

// Removes the device and ends its open sessions. Each session loses its authentication before the
// close begins, so nothing more is accepted or published on it while it closes.
void RemoteServer::Revoke(const QString& device) {
    if (!devices_)
        return;
    devices_->Remove(device);
    buckets_.erase(device);
    std::vector<quint64> ids;
    for (const auto& [id, c] : connections_)
        if (c.device == device)
            ids.push_back(id);
    for (quint64 id : ids) {
        Connection* c = Find(id);
        c->authenticated = false;
        c->device.clear();
        c->verifier.clear();
        if (c->ws)
            c->ws->close(CloseRevoked);
    }
    TellDevices();
}

void RemoteServer::ForgetAll() {
    if (!devices_)
        return;
    // Copied first, because Revoke removes entries from the list being walked.
    std::vector<QString> ids;
    for (const auto& device : devices_->All())
        ids.push_back(device.id);
    for (const QString& id : ids)
        Revoke(id);
    devices_->RemoveAll();
    TellDevices();
}

ConsoleSnapshot RemoteServer::Shown() const {
    ConsoleSnapshot shown = snapshot_;
    if (!NamesAllowed())
        shown.names.reset();
    return shown;
}

bool RemoteServer::NamesAllowed() const {
    // Over plain HTTP anyone on the network who listens reads what is sent: no names there, whatever
    // the setting says.
    return transport_ == Transport::Https && options_.names;
}

} // namespace sorvan::remote
