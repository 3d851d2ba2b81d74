// The link as the windows see it: the operations they may ask for (LinkControl), the status texts, and
// the connection workers. It owns the port thread, where the port session (the one writer of the link's
// state) lives, and keeps on the UI thread a copy of the status the session publishes.
// The thread rules are in docs/threads.md.
// The link reaches the windows only through LinkView, always on the UI thread: texts made on other
// threads are handed over through this object's mailbox, in the order made.
#pragma once

#include "link/LinkTransitions.h"
#include "link/LinkTypes.h"
#include "link/LinkView.h"
#include "link/Mailbox.h"
#include "link/MyThread.h"
#include "link/PortList.h"
#include "link/PortRefusal.h"
#include "link/PortSession.h"
#include "link/ResendDecision.h"
#include "link/WatchRecord.h"
#include "linkcontrol/LinkControl.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

class LinkController final : public QObject, public LinkControl {
    Q_OBJECT
public:
    LinkController(LinkView& view, const PortPairSource& ports, bool debugMode, QObject* parent = nullptr);
    ~LinkController() override;

    // What the windows may ask (LinkControl). UI thread.
    void SendCommand(std::string_view command, bool watch) override;
    void SendLinkKey() override;
    void StartConnect() override;
    void StartTestSelected() override;
    std::optional<QStringList> ListSerialPorts() override;
    void OnKeyFate(std::function<void(std::string_view command, KeyFate fate)> listener) override;
    QString CurrentPort() const override;
    void SetCurrentPort(const QString& port) override;

    // The link's status line: status panel 2, and the port dialog's log while it is showing. Any thread.
    // The panel makes the line again when the language changes; the log keeps it as it was.
    void LogStatus(std::function<QString()> compose);
    void LogStatus(const QString& text);

    // The program is ending: running jobs stop at their next wait or port call, without another word to
    // the port or the windows, and no job starts any more. The port stays as it is. UI thread.
    void StopJobs();
    // Stops and joins both workers, then closes the port. Later start requests are ignored. UI thread.
    void FormDestroy();
    // Any thread, for a process that ends without unwinding (the display went away): stops every job and
    // closes the port in one call on the port thread, waiting at most timeout for it, so that no job
    // opens another port and the port's lock file does not outlive the process.
    void StopAndClosePortNow(std::chrono::milliseconds timeout);

    // The status the port session published last, as the UI thread has received it.
    TLinkState LinkState() const { return status_.state; }
    bool LinkDown() const { return status_.down; }
    // A connect or port test job (or one asked for) has not ended yet; the reply watch likewise.
    bool ConnectJobActive() const;
    bool ReplyWatchActive() const;
    // The last port that was connected and tested in this run, if any: the one worth remembering.
    std::optional<QString> PortTestedThisRun() const;
    // Asked of the port session (blocking): for tests and diagnostics.
    std::string LastCommand() const;
    std::string RxBuffer() const;
    bool PortOpen() const;

signals:
    // One whole status frame, in the order received, and the unit's state image after it (decoded once,
    // on the port thread, from every frame since the start). Raised on the UI thread, in order with the
    // status and the texts.
    void FrameReceived(const QByteArray& frame, const sorvan::TStateImage& image);
    // The session's status as it reaches the UI thread, in order with the texts and frames.
    void StatusChanged(sorvan::TLinkState state, bool down);
    void LinkDownChanged(bool down);
    // A connection or reply-watch worker has ended (UI thread, after its texts).
    void JobEnded(sorvan::TWorkerMode mode);

private:
    struct WatchInbox; // the records a running reply watch has yet to look at
    struct WorkerSlot {
        std::unique_ptr<MyThread> worker;
        bool running = false;
        std::optional<TWorkerMode> next;
        unsigned generation = 0;
        std::shared_ptr<WatchInbox> inbox;       // reply watch only
        std::vector<WatchRecord> waitingRecords; // for the next reply watch
    };
    // One port test (or a watch's re-test) at a time; a waiting job still stops when told to.
    class JobGate {
    public:
        void Acquire(std::stop_token token);
        void Release();

    private:
        std::mutex mutex_;
        std::condition_variable_any free_;
        bool busy_ = false;
    };

    // Port operations for the jobs; each call is one call on the port thread.
    template <typename Call> auto OnPort(std::stop_token token, Call call) const;
    void Probe(std::stop_token token, const QString& port);
    bool OpenPort(std::stop_token token, const QString& port, std::vector<RefusedPort>& refused);
    void ClosePort(std::stop_token token, const QString& port);
    bool TestPort(std::stop_token token, const QString& port, std::vector<RefusedPort>& refused,
                  const WatchRecord* watched = nullptr, WatchEvidence* evidence = nullptr);
    bool WaitFor(std::stop_token token, std::chrono::milliseconds timeout,
                 const std::function<bool(const SessionEvidence&)>& done);

    // The jobs: plain functions given their port (or record) and their stop token.
    class PendingTest;
    void ConnectJob(std::stop_token token, QString port, bool search, PendingTest& pending);
    bool SearchPorts(std::stop_token token, std::vector<RefusedPort>& refused);
    void ReplyWatchJob(std::stop_token token, std::shared_ptr<WatchInbox> inbox);
    bool WatchOne(std::stop_token token, const WatchRecord& record);
    void TellFate(const WatchRecord& record, KeyFate fate);

    // Workers. UI thread.
    void StartWorker(WorkerSlot& slot, TWorkerMode mode);
    void Launch(WorkerSlot& slot, TWorkerMode mode);
    void OnWorkerFinished(WorkerSlot& slot, unsigned generation);
    void JoinWorker(WorkerSlot& slot);
    void Watch(const WatchRecord& record);

    // What the session publishes, on the UI thread.
    void OnStatus(LinkStatus status);
    void OnDeferredFailed(const QString& port);
    void ShowErrorUnlessShowing();

    // While no unit is connected, ports that appear (the lost one coming back, a new adapter) start a
    // connect. The port list is looked at once a second, and only while the link is down.
    void OnLinkDownChanged(bool down);
    void WatchForPorts();
    QHash<QString, QByteArray> PresentPorts(); // each present port and which device stands there

    // The port a search that found nothing returns to: the last one connected and tested in this run,
    // else the last one the windows named (the settings file, the port dialog).
    QString RememberedPort() const;
    void SetPort(const QString& port); // the link's own changes of CurrentPort

    void ToView(std::function<void(LinkView&)> call);
    void SetPanel(int panel, const QString& text);
    void Tx(std::string_view command);
    static std::function<QString()> Report(const QString& port, LinkReport report);

    Mailbox mailbox_{this}; // what other threads hand to the UI thread
    LinkView& view_;
    const PortPairSource& ports_;
    const bool DebugMode;

    QThread portThread_;
    PortSession* session_ = nullptr; // lives on portThread_

    LinkStatus status_; // UI thread: the last status received

    mutable std::mutex textMutex_; // CurrentPort and the remembered ports, held only for the copy
    QString CurrentPort_ = QStringLiteral("COM1");
    QString namedPort_ = QStringLiteral("COM1");
    std::optional<QString> testedPort_;

    std::function<void(std::string_view, KeyFate)> keyFate_; // UI thread

    QTimer portWatch_;
    QHash<QString, QByteArray> seenPorts_; // present when the last connect began, or at the last look since

    JobGate jobGate_;
    WorkerSlot ReplyWatchThread_;
    WorkerSlot ConnectThread_;
    bool destroying_ = false; // UI thread
    bool stopping_ = false;   // UI thread
};

} // namespace sorvan
