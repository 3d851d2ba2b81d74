// The link as the windows see it: the operations they may ask for (LinkControl), the ports they name, and
// the scheduling of the link's jobs. It owns the port thread, where the port session (the one writer of
// the link's state) lives, and keeps on the UI thread a copy of the status the session publishes.
//
// The UI thread never waits for the port here: a key is posted to the port thread, and what became of it
// comes back through this object's mailbox. The thread rules are in docs/threads.md. The link reaches the
// windows only through LinkView, always on the UI thread.
#pragma once

#include "link/JobGate.h"
#include "link/JobSlot.h"
#include "link/LinkPorts.h"
#include "link/LinkTexts.h"
#include "link/LinkTypes.h"
#include "link/LinkView.h"
#include "link/Mailbox.h"
#include "link/PortDevice.h"
#include "link/PortList.h"
#include "link/PortSession.h"
#include "link/PortThread.h"
#include "link/PortWatch.h"
#include "link/ReplyWatchJob.h"
#include "linkcontrol/LinkControl.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

class LinkController final : public QObject, public LinkControl {
    Q_OBJECT
public:
    // port: the line the session talks over (tests give a stand-in); none is the serial port.
    LinkController(LinkView& view, const PortPairSource& ports, bool debugMode, QObject* parent = nullptr,
                   std::unique_ptr<PortDevice> port = nullptr);
    ~LinkController() override;

    // What the windows may ask (LinkControl). UI thread; none of them waits for the port.
    void SendCommand(std::string_view command, bool watch) override;
    void SendLinkKey() override;
    void StartConnect() override;
    void StartTestSelected() override;
    std::optional<QStringList> ListSerialPorts() override;
    void OnKeyFate(std::function<void(std::string_view command, KeyFate fate)> listener) override;
    QString CurrentPort() const override;
    void SetCurrentPort(const QString& port) override;

    // The program is ending: running jobs stop at their next wait or port call, without another word to
    // the port or the windows, and no job starts any more. The port stays as it is. UI thread.
    void StopJobs();
    // Stops and joins every job, then closes the port. Later start requests are ignored. UI thread.
    void StopAndJoin();
    // Any thread, for a process that ends without unwinding (the display went away): stops every job and
    // closes the port in one call on the port thread, waiting at most timeout for it, so that no job
    // opens another port and the port's lock file does not outlive the process.
    void StopAndClosePortNow(std::chrono::milliseconds timeout);

    // The status the port session published last, as the UI thread has received it.
    bool LinkDown() const { return status_.down; }
    // A connect or port test job (or one asked for) has not ended yet; the reply watch likewise.
    bool ConnectJobActive() const { return connectSlot_.Active(); }
    bool ReplyWatchActive() const { return watchSlot_.Active(); }
    // The last port that was connected and tested in this run, if any: the one worth remembering.
    std::optional<QString> PortTestedThisRun() const { return ports_.TestedThisRun(); }

signals:
    // One whole status frame, in the order received, and the unit's state image after it (decoded once,
    // on the port thread, from every frame since the start). Raised on the UI thread, in order with the
    // status and the texts.
    void FrameReceived(const QByteArray& frame, const sorvan::TStateImage& image);
    // The session's status as it reaches the UI thread, in order with the texts and frames.
    void StatusChanged(sorvan::LinkState state, bool down);
    void LinkDownChanged(bool down);
    // A connect, port test or reply watch has ended (UI thread, after its texts).
    void JobEnded(sorvan::JobKind mode);

private:
    friend struct LinkControllerTestAccess; // tests/support: what only tests ask of the session
    class Sink;

    // What the session publishes, on the UI thread.
    PortSession::Publish PublishToUi();
    void OnStatus(LinkStatus status);
    void OnKeyFailed(PortSession::KeyKind kind, const std::optional<QString>& port);
    void ShowErrorUnlessShowing();

    // Jobs. UI thread.
    void Request(JobKind mode);
    void Launch(JobKind mode);
    void Watch(const WatchRecord& record);
    void StartWatch();
    void OnJobEnded(JobKind mode, std::optional<QString> found, unsigned choicesAtStart);
    bool Ending() const { return ending_; }

    Mailbox mailbox_{this}; // what other threads hand to the UI thread
    LinkView& view_;
    const PortPairSource& portPairs_;
    LinkTexts texts_;
    LinkPorts ports_;
    LinkStatus status_; // the last status received
    std::function<void(std::string_view, KeyFate)> keyFate_;
    PortWatch portWatch_;

    std::unique_ptr<Sink> sink_;
    JobGate gate_;
    JobSlot connectSlot_;
    JobSlot watchSlot_;
    WatchQueue watchQueue_;
    bool ending_ = false;
    std::unique_ptr<PortThread> portThread_; // last: its session publishes to everything above
};

} // namespace sorvan
