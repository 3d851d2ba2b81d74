/*
 * Schedules the link's jobs on the UI thread and passes keys to the port session on its own
 * thread. What the session and the jobs have to tell comes back through one mailbox, which keeps
 * the order across texts, status, frames and job ends. Connects and port tests share one slot and
 * reply watches have another, so a watch can run beside a connect. The slots, the ports and the
 * status copy are touched on the UI thread alone, which is why they have no locks.
 */
#include "link/LinkController.h"

#include "link/ConnectJob.h"
#include "link/JobContext.h"
#include "protocol/KeyTable.h"

#include <QSemaphore>
#include <utility>

Q_LOGGING_CATEGORY(lcLink, "sorvan.link")

namespace sorvan {

// What the jobs tell, handed to the UI thread through the controller's mailbox in the order told.
class LinkController::Sink final : public JobSink {
public:
    explicit Sink(LinkController& link) : link_(link) {}
    void Log(std::function<QString()> compose) override { link_.texts_.Log(std::move(compose)); }
    void Tx(std::string_view command) override { link_.texts_.Tx(command); }
    void ClearLog() override { link_.texts_.ClearLog(); }
    void ShowPortProblems(const QString& rememberedPort, const std::vector<RefusedPort>& refused) override {
        // Both arguments are copied into the call, since it may run after the job has let go of
        // them.
        link_.texts_.ToView(
            [rememberedPort, refused](LinkView& view) { view.ShowPortProblems(rememberedPort, refused); });
    }
    void TellFate(const std::string& command, KeyFate fate) override {
        // The listener is looked up when the letter arrives, on the thread that sets it, not when
        // the job speaks.
        link_.mailbox_.Post([&link = link_, command, fate] {
            if (link.keyFate_)
                link.keyFate_(command, fate);
        });
    }
    void RequestConnect() override {
        // Going through StartConnect applies the usual rules on arrival: nothing starts once the
        // program is ending, and a running connect is replaced.
        link_.mailbox_.Post([&link = link_] { link.StartConnect(); });
    }

private:
    LinkController& link_;
};

LinkController::LinkController(LinkView& view, const PortPairSource& ports, bool debugMode, QObject* parent,
                               std::unique_ptr<PortDevice> port)
    : QObject(parent), view_(view), portPairs_(ports), texts_(view, mailbox_, debugMode),
      portWatch_({[this] { return ports_.Remembered(); }, [this] { return BuildPortEntries(portPairs_.Pairs()); },
                  [this] { return ConnectJobActive(); },
                  [this](const QString& port) {
                      // The port is set first because Launch reads it from ports_. Follow does not
                      // count as a choice, so the result of this connect may still change the port
                      // in use.
                      ports_.Follow(port);
                      StartConnect();
                  }},
                 this),
      sink_(std::make_unique<Sink>(*this)) {
    // The name is spelled as in the FrameReceived signal, so that Qt finds the type when it looks
    // it up by name, as for a queued connection.
    qRegisterMetaType<TStateImage>("sorvan::TStateImage");
    connect(this, &LinkController::LinkDownChanged, &portWatch_, &PortWatch::SetLinkDown);
    // Made last: the session may publish from its own thread as soon as it exists, and the members
    // it publishes to must be ready by then.
    portThread_ = std::make_unique<PortThread>(debugMode, PublishToUi(), std::move(port));
}

LinkController::~LinkController() {
    // The jobs use the port session and the sink, so they are joined before the port thread goes.
    // That thread in turn goes while the members it publishes to still exist.
    StopAndJoin();
    portThread_.reset();
}

// ---- what the session publishes ---------------------------------------------------------------------------

// Called on the port thread; everything reaches the UI thread through the mailbox, in the order published.
PortSession::Publish LinkController::PublishToUi() {
    PortSession::Publish publish;
    publish.status = [this](LinkStatus status) { mailbox_.Post([this, status] { OnStatus(status); }); };
    publish.frame = [this](const QByteArray& frame, const TStateImage& image) {
        mailbox_.Post([this, frame, image] { emit FrameReceived(frame, image); });
    };
    // Not posted here: LinkTexts takes the time on the port thread before handing the text over,
    // so the milliseconds shown leave out any wait for the UI thread.
    publish.received = [this](LinkClock::time_point lastWrite, const std::string& rxBuffer) {
        texts_.Received(lastWrite, rxBuffer);
    };
    publish.lineLost = [this](const QString& port) {
        mailbox_.Post([this, port] {
            portWatch_.PortLost(port);
            texts_.Log(ReportText(port, LinkReport::Error));
        });
    };
    publish.keyWritten = [this](const WatchRecord& record) { mailbox_.Post([this, record] { Watch(record); }); };
    publish.keyFailed = [this](PortSession::KeyKind kind, const std::optional<QString>& port) {
        mailbox_.Post([this, kind, port] { OnKeyFailed(kind, port); });
    };
    return publish;
}

void LinkController::OnStatus(LinkStatus status) {
    // Compared before the copy is overwritten. The copy is then updated before either signal, so a
    // listener that asks LinkDown() gets the new answer.
    const bool downChanged = status.down != status_.down;
    status_ = status;
    emit StatusChanged(status.state, status.down);
    if (downChanged)
        emit LinkDownChanged(status.down);
}

void LinkController::OnKeyFailed(PortSession::KeyKind kind, const std::optional<QString>& port) {
    // A failure that names no port is reported for the one in use when the letter arrives: with
    // COM1 in use, the English line is "COM1 -> error".
    texts_.Log(ReportText(port.value_or(ports_.Current()), LinkReport::Error));
    if (kind == PortSession::KeyKind::User)
        ShowErrorUnlessShowing();
}

void LinkController::ShowErrorUnlessShowing() {
    if (Ending())
        return;
    // A second failure opens no second dialog. While the port dialog is showing, the line just
    // logged appears in its log instead.
    if (!view_.IsErrorDialogShowing() && !view_.IsPortDialogShowing())
        view_.ShowErrorDialogModal();
}

// ---- what the windows ask -----------------------------------------------------------------------------------

void LinkController::SendCommand(std::string_view command, bool watch) {
    // Shown before the write is posted, so panel 0 tells what was asked for, even if the write
    // then fails.
    texts_.Tx(command);
    const auto kind = watch ? PortSession::KeyKind::User : PortSession::KeyKind::Plain;
    PortSession& session = portThread_->Session();
    // The command is copied into a string because the caller's view may be gone when the port
    // thread gets to it.
    session.OwnThread().Post([&session, command = std::string(command), kind] { session.WriteKey(command, kind); });
}

void LinkController::SendLinkKey() {
    // Only a port that is open hears it; a closed one is neither written to nor reported.
    if (status_.state == LinkState::Open || status_.state == LinkState::Tested)
        texts_.Tx(LinkKey);
    PortSession& session = portThread_->Session();
    // Asked again on the port thread: status_ is a copy that may lag behind the session, so it
    // decides about the text and the session decides about the write.
    session.OwnThread().Post([&session] {
        if (session.Connected())
            session.WriteKey(LinkKey, PortSession::KeyKind::Plain);
    });
}

std::optional<QStringList> LinkController::ListSerialPorts() {
    return BuildPortList(portPairs_.Pairs());
}

void LinkController::OnKeyFate(std::function<void(std::string_view command, KeyFate fate)> listener) {
    keyFate_ = std::move(listener);
}

QString LinkController::CurrentPort() const {
    return ports_.Current();
}

void LinkController::SetCurrentPort(const QString& port) {
    ports_.Choose(port);
}

void LinkController::StartConnect() {
    Request(JobKind::Connect);
}

void LinkController::StartTestSelected() {
    Request(JobKind::TestSelected);
}

// ---- jobs ---------------------------------------------------------------------------------------------------

void LinkController::Request(JobKind mode) {
    if (Ending())
        return;
    if (connectSlot_.Running()) {
        // The old job stops at its next wait; the new one starts when it has ended (OnJobEnded), so the
        // old job's texts come first. A later request before then only changes which job that is.
        connectSlot_.RequestStop();
        connectSlot_.SetNext(mode);
        return;
    }
    Launch(mode);
}

void LinkController::Launch(JobKind mode) {
    portWatch_.ConnectBegins();
    // The port names are copied now, since the job may not read ports_ itself. The second field is
    // true for a connect, which may go on to search, and false for a test of the selected port.
    ConnectOrder order{ports_.Current(), mode == JobKind::Connect, ports_.Remembered(),
                       [this] { return BuildPortEntries(portPairs_.Pairs()); }};
    // If this is 3 and the user names another port while the job runs, the count is 4 when it
    // ends; ConnectEnded sees the difference and keeps the user's port, though a port found is
    // still noted as tested.
    const unsigned choices = ports_.Choices();
    auto keys = std::make_shared<KeysHeldForConnect>(portThread_->Session());
    // Written on the job's thread and read on the UI thread after the job has ended, so the two
    // never meet. It stays empty, meaning nothing found, unless RunConnect returns a port.
    auto found = std::make_shared<std::optional<QString>>();
    auto job = [this, order = std::move(order), keys, found](std::stop_token stop) {
        JobContext context(portThread_->Session(), std::move(stop), gate_, *sink_);
        *found = RunConnect(context, order, *keys);
    };
    connectSlot_.Start(mode, GuardedJob(std::move(job)), [this, mode, found, choices](unsigned generation) {
        // Queued from the job's thread after its last text, so its texts still come first.
        mailbox_.Post([this, mode, found, choices, generation] {
            // A slot that has been joined is no longer running, so a letter arriving after
            // StopAndJoin raises no JobEnded and starts nothing.
            if (connectSlot_.Ended(generation))
                OnJobEnded(mode, *found, choices);
        });
    });
}

void LinkController::Watch(const WatchRecord& record) {
    if (Ending())
        return;
    // The flag is true while a watch runs with no successor asked for. After SetNext below it is
    // false for further keys until Start clears that request.
    if (watchQueue_.Offer({record, ports_.Current()}, watchSlot_.Running() && !watchSlot_.Next()))
        return;
    if (watchSlot_.Running()) {
        watchSlot_.SetNext(JobKind::ReplyWatch); // a watch that is ending is not stopped: it may be resending
        return;
    }
    StartWatch();
}

void LinkController::StartWatch() {
    // The inbox is taken here on the UI thread, before the job's thread starts.
    auto job = [this, inbox = watchQueue_.NewInbox()](std::stop_token stop) {
        JobContext context(portThread_->Session(), std::move(stop), gate_, *sink_);
        RunReplyWatch(context, *inbox);
    };
    watchSlot_.Start(JobKind::ReplyWatch, GuardedJob(std::move(job)), [this](unsigned generation) {
        mailbox_.Post([this, generation] {
            // A watch finds no port, and OnJobEnded does not use the last two arguments for this
            // kind.
            if (watchSlot_.Ended(generation))
                OnJobEnded(JobKind::ReplyWatch, std::nullopt, 0);
        });
    });
}

void LinkController::OnJobEnded(JobKind mode, std::optional<QString> found, unsigned choicesAtStart) {
    JobSlot& slot = mode == JobKind::ReplyWatch ? watchSlot_ : connectSlot_;
    // Settled before the signal, so a listener that asks CurrentPort() gets the outcome. A port
    // test that finds nothing leaves the port in use alone; a failed connect goes back to the
    // remembered one.
    if (mode != JobKind::ReplyWatch)
        ports_.ConnectEnded(choicesAtStart, found, mode == JobKind::Connect);
    emit JobEnded(mode);
    // Copied, because starting a job clears the slot's request. Read after the signal, because a
    // listener that started a job in this slot has cleared it already, and a second start would
    // stop that job.
    const auto next = slot.Next();
    if (!next || Ending())
        return;
    if (*next == JobKind::ReplyWatch)
        StartWatch(); // with the keys kept meanwhile
    else
        Launch(*next);
}

// ---- the end ------------------------------------------------------------------------------------------------

void LinkController::StopJobs() {
    // Set before the jobs are asked to stop, so that their end letters do not launch the job
    // waiting next.
    ending_ = true;
    portWatch_.Stop();
    for (JobSlot* slot : {&connectSlot_, &watchSlot_})
        slot->RequestStop();
    // On the port thread, in order with every port call a job has handed over: every later one is refused.
    PortSession& session = portThread_->Session();
    session.OwnThread().Post([&session] { session.StopJobs(false); });
}

void LinkController::StopAndJoin() {
    if (!portThread_)
        return;
    StopJobs();
    // The jobs need nothing from this thread and stop at their next wait or port call.
    connectSlot_.Join();
    watchSlot_.Join();
    PortSession& session = portThread_->Session();
    // With true the port is closed as well, which waits until here because both slots are joined
    // and no job can still be using it.
    session.OwnThread().Run([&session] { session.StopJobs(true); });
}

void LinkController::StopAndClosePortNow(std::chrono::milliseconds timeout) {
    // Shared with the posted call, which may still release it after the wait has timed out and
    // this function has returned. The slots and ending_ are left alone, as they belong to the UI
    // thread.
    auto closed = std::make_shared<QSemaphore>();
    PortSession& session = portThread_->Session();
    session.OwnThread().Post([&session, closed] {
        session.StopJobs(true);
        closed->release();
    });
    closed->tryAcquire(1, int(timeout.count()));
}

} // namespace sorvan
