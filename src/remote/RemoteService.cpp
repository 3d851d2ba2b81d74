/*
 * Runs the remote's server on a thread of its own and keeps the UI thread's side of it. Changes in
 * the console are written into snapshot_, and a copy of the whole is posted to the server with the
 * part that changed. Events come back through inbox_ and leave as signals, except a wish, which is
 * first decided here against the console and answered to its session. The server exists only
 * between Start and Stop; outside that time, calls meant for it do nothing, though the snapshot
 * goes on being updated.
 */
#include "remote/RemoteService.h"

#include "remote/PageTexts.h"

namespace sorvan::remote {

RemoteService::RemoteService(RemoteConsole& console, ServerOptions options, QObject* parent)
    : QObject(parent), console_(console), options_(std::move(options)) {
    thread_.setObjectName(QStringLiteral("Remote"));
}

// A QThread must not be destroyed while it runs, so the thread is joined first.
RemoteService::~RemoteService() {
    Stop();
}

// Runs call on the remote thread. The pointer is copied into the letter because Stop sets server_
// to null while letters may still be waiting.
template <typename Call> void RemoteService::ToServer(Call call) {
    if (server_)
        server_->Inbox().Post([server = server_, call = std::move(call)] { call(*server); });
}

void RemoteService::Start() {
    if (server_)
        return;
    // Starts afresh and reads everything from the console, so nothing of an earlier run, such as
    // its setup progress, is shown.
    snapshot_ = ConsoleSnapshot{};
    snapshot_.image = console_.CurrentImage();
    snapshot_.linkDown = console_.LinkDown();
    snapshot_.setups = console_.SetupNames();
    snapshot_.names = console_.SeatNames();
    snapshot_.texts = PageTexts();
    // Made without a parent, as moveToThread refuses an object that has one.
    server_ = new RemoteServer(options_, inbox_, *this);
    server_->moveToThread(&thread_);
    thread_.start();
    // Posted before any Publish, so the server has its first snapshot when later changes arrive.
    ToServer([snapshot = snapshot_](RemoteServer& s) { s.Start(snapshot); });
}

// Every call posted earlier is handled before the deletion, as letters run in order. The server
// must die on its own thread, where its sockets and timer live.
void RemoteService::Stop() {
    if (!server_)
        return;
    // The last letter deletes the server on its own thread and ends that thread's loop.
    ToServer([](RemoteServer& s) {
        delete &s;
        QThread::currentThread()->quit();
    });
    // Cleared before the join, so nothing can be posted after the letter that deletes the server.
    server_ = nullptr;
    thread_.wait();
    inFlight_.Clear();
}

void RemoteService::OnFrame(const TStateImage& image) {
    inFlight_.OnFrame(image);
    snapshot_.image = image;
    Publish(SnapshotPart::State);
}

// Wishes in flight are forgotten on every report that the link is down, but the pages are told
// only when the state changes.
void RemoteService::OnLinkDown(bool down) {
    if (down)
        inFlight_.Clear();
    if (snapshot_.linkDown == down)
        return;
    snapshot_.linkDown = down;
    Publish(SnapshotPart::State);
}

void RemoteService::OnSetupsChanged() {
    snapshot_.setups = console_.SetupNames();
    Publish(SnapshotPart::Setups);
}

void RemoteService::OnSetupProgress(const QString& text) {
    snapshot_.setupProgress = text;
    Publish(SnapshotPart::Setups);
}

void RemoteService::OnNamesChanged() {
    snapshot_.names = console_.SeatNames();
    Publish(SnapshotPart::Names);
}

void RemoteService::OnLanguageChanged() {
    snapshot_.texts = PageTexts();
    Publish(SnapshotPart::Texts);
}

// Only a State change raises seq; the other parts go out with the number of the latest state.
void RemoteService::Publish(SnapshotPart part) {
    if (part == SnapshotPart::State)
        ++snapshot_.seq;
    ToServer([snapshot = snapshot_, part](RemoteServer& s) { s.Publish(snapshot, part); });
}

void RemoteService::OpenPairing() {
    ToServer([](RemoteServer& s) { s.OpenPairing(); });
}

void RemoteService::ClosePairing() {
    ToServer([](RemoteServer& s) { s.ClosePairing(); });
}

void RemoteService::AnswerApproval(quint64 request, bool allow) {
    ToServer([request, allow](RemoteServer& s) { s.AnswerApproval(request, allow); });
}

void RemoteService::ListDevices() {
    ToServer([](RemoteServer& s) { s.ListDevices(); });
}

void RemoteService::Revoke(const QString& device) {
    ToServer([device](RemoteServer& s) { s.Revoke(device); });
}

void RemoteService::ForgetAll() {
    ToServer([](RemoteServer& s) { s.ForgetAll(); });
}

// The connections belong to the remote thread, so the count is read there and posted back to be
// emitted on this one.
void RemoteService::CountConnections() {
    ToServer([ui = &inbox_, self = this](RemoteServer& s) {
        ui->Post([self, count = s.ConnectionCount()] { emit self->ConnectionCount(count); });
    });
}

void RemoteService::OnListening(const QStringList& addresses, quint16 port, bool secure, const QString& note) {
    emit Listening(addresses, port, secure, note);
}

void RemoteService::OnListenFailed(const QString& why) {
    emit ListenFailed(why);
}

void RemoteService::OnPairingOpened(const QString& secret, const QString& code) {
    emit PairingOpened(secret, code);
}

void RemoteService::OnApprovalAsked(quint64 request, const QString& name, const QString& address,
                                    const QString& check) {
    emit ApprovalAsked(request, name, address, check);
}

void RemoteService::OnPaired(const QString& name) {
    emit Paired(name);
}

void RemoteService::OnDevices(const std::vector<PairedDevice>& devices) {
    emit DevicesListed(devices);
}

// The session id travels with the wish and back, so the answer reaches the page that asked.
void RemoteService::OnWish(quint64 session, const Wish& wish) {
    const WishAnswer answer = Decide(wish);
    ToServer([session, id = wish.id, answer](RemoteServer& s) { s.Answer(session, id, answer); });
    emit WishDecided(wish, answer);
}

// Turns a wish into an answer, acting on the console only where needed.
WishAnswer RemoteService::Decide(const Wish& wish) {
    switch (wish.kind) {
    case WishKind::Switch:
    case WishKind::Select: {
        const auto now = WishesInFlight::Clock::now();
        const WishDecision decision = DecideKeyWish(wish, console_.CurrentImage(), console_.LinkDown(), inFlight_, now);
        // Without a key the answer stands alone and nothing is pressed. With one, the expected
        // value is recorded, so that the next wish is decided knowing this key is on its way.
        if (decision.key) {
            inFlight_.Sent(decision.flag, decision.value, now);
            console_.PressKey(*decision.key);
        }
        return decision.answer;
    }
    case WishKind::ApplySetup:
        if (console_.LinkDown())
            return WishAnswer::LinkDown;
        return console_.ApplySetup(wish.setup) ? WishAnswer::Sent : WishAnswer::Refused;
    case WishKind::CancelSetup:
        if (!console_.SetupBusy())
            return WishAnswer::Already;
        console_.CancelSetup();
        return WishAnswer::Sent;
    }
    // Reached only by a kind the switch does not name.
    return WishAnswer::Refused;
}

} // namespace sorvan::remote
