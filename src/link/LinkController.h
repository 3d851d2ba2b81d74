// The state of the serial link to the control unit: opening and closing the port, probing the unit,
// writing key commands, cutting received frames, the connection workers, and one status text per event.
//
// Three kinds of thread, and waits that run one way only (UI -> worker -> port thread):
//  - the port thread owns the serial port and the receive assembler and waits for nobody. Received
//    frames leave it as FrameReceived, a queued signal to whoever draws them;
//  - a worker (MyThread) runs one job; it calls the port through the port thread and sleeps or waits for
//    the unit's answer, never for the UI thread;
//  - the UI thread starts workers and never waits for one while the program runs: a worker that replaces
//    a running one starts when the old one has ended. Only shutdown joins them, after telling their jobs
//    to stop, so a way out never waits for a whole search.
// The link reaches the windows only through LinkView, always on the UI thread: texts made on other
// threads are handed over as queued calls, in the order made.
#pragma once

#include "link/LinkTypes.h"
#include "link/LinkView.h"
#include "link/MyThread.h"
#include "link/PortList.h"
#include "link/PortRefusal.h"
#include "linkcontrol/LinkControl.h"
#include "protocol/ReceiveAssembler.h"
#include "protocol/StatusFrame.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

class SerialPort;

class LinkController final : public QObject, public LinkControl {
    Q_OBJECT
public:
    LinkController(LinkView& view, const PortPairSource& ports, bool debugMode, QObject* parent = nullptr);
    ~LinkController() override;

    // What the windows may ask (LinkControl).
    void SendCommand(std::string_view command, bool watch) override;
    void SendLinkKey() override;
    void StartConnect() override;
    void StartTestSelected() override;
    std::optional<QStringList> ListSerialPorts() override;
    QString CurrentPort() const override;
    void SetCurrentPort(const QString& port) override;

    // The link's status line: status panel 2, and the port dialog's log while it is showing.
    void LogStatus(const QString& text);
    // Starts the watch that checks that a user's key was answered (SendCommand does, for console keys).
    void StartReplyWatch();

    // The program is ending: running jobs stop at their next wait or port call, without another word to
    // the port or the windows, and no job starts any more. The port stays as it is. UI thread.
    void StopJobs();
    // Stops and joins both workers, then closes the port. Later start requests are ignored. UI thread.
    void FormDestroy();
    // Closes the port from any thread, waiting at most timeout for the port thread. For a process that
    // ends without unwinding (exit() from deep inside a library when the display went away), so that the
    // port's lock file does not outlive it. Every live link is closed so from an atexit handler.
    void ClosePortNow(std::chrono::milliseconds timeout);

    // What the link is doing, for the windows and tests to read.
    TLinkState LinkState() const { return LinkState_; }
    // No unit is connected: the line was lost, a key could not be written, or a connect or port test
    // ended without finding the unit. A frame ends it.
    bool LinkDown() const { return down_; }
    // The last port that was connected and tested in this run, if any: the one worth remembering.
    std::optional<QString> PortTestedThisRun() const;
    bool ReplySeen() const { return ReplySeen_; }
    std::uint32_t SentTick() const { return SentTick_; }
    std::string LastCommand() const;
    std::string RxBuffer() const;
    bool PortOpen() const;
    const MyThread* ConnectThread() const { return ConnectThread_.worker.get(); }
    const MyThread* ReplyWatchThread() const { return ReplyWatchThread_.worker.get(); }

signals:
    // One whole status frame, in the order received. Raised on the port thread.
    void FrameReceived(const QByteArray& frame);
    // Raised on whichever thread changed it.
    void LinkStateChanged(sorvan::TLinkState state);
    void LinkDownChanged(bool down);

private:
    friend class MyThread;

    // A worker slot holds at most one worker; a job asked for while its worker runs waits here.
    struct WorkerSlot {
        std::unique_ptr<MyThread> worker;
        std::optional<TWorkerMode> next;
        unsigned generation = 0; // tells a finished signal of an old worker from the current one's
    };

    // Operations of the link; the port ones also run on the workers.
    void ClosePort();
    bool OpenPort();
    bool TestPort(const QString& port); // workers only: it waits for the unit's answer
    void TestCurrentPort();
    // The port a search that found nothing returns to: the last one connected and tested in this run,
    // else the last one the windows named (the settings file, the port dialog).
    QString RememberedPort() const;
    void SetPort(const QString& port); // the link's own changes of CurrentPort

    // Workers and their jobs.
    void StartWorker(WorkerSlot& slot, TWorkerMode mode);
    void Launch(WorkerSlot& slot, TWorkerMode mode);
    void OnWorkerFinished(WorkerSlot& slot, unsigned generation);
    void JoinWorker(WorkerSlot& slot);
    void RunJob(TWorkerMode mode);
    bool ConnectOrSearch();
    bool SearchPorts();
    void ReplyWatch();
    bool ConnectJobActive() const;

    // While no unit is connected, ports that appear (the lost one coming back, a new adapter) start a
    // connect. The port list is looked at once a second, and only while the link is down.
    void OnLinkDownChanged(bool down);
    void WatchForPorts();
    QSet<QString> PresentPorts();

    // The port's receive event and line loss, on the port thread.
    void ComPortRxChar(int count);
    void OnLineLost(const QString& message);

    // Runs call on the port thread. From a worker, once the link is stopping, it throws JobStopped
    // instead: the port thread orders that check against StopJobs and the exit's own link key.
    template <typename Call> auto OnPort(Call call);
    // Waits up to timeout for done on a worker; throws JobStopped when the link stops meanwhile.
    bool WaitFor(std::chrono::milliseconds timeout, const std::function<bool()>& done);
    void Wake();

    void SetLinkState(TLinkState state);
    void SetDown(bool down);
    // A connect or port test begins, and ends: on failure the windows learn why ports refused, once per
    // reason, and the link is down.
    void BeginConnectJob();
    void EndConnectJob(bool found);
    void ToView(std::function<void(LinkView&)> call);
    void SetPanel(int panel, const QString& text);
    void Failure(const char* where, const std::exception& failure);
    QString PortText(const char* suffix) const;

    LinkView& view_;
    const PortPairSource& ports_;
    const bool DebugMode;

    QThread portThread_;
    SerialPort* ComPort_ = nullptr;    // lives on portThread_
    ReceiveAssembler Assembler_;       // port thread only
    TStateImage image_{};              // the unit's state as the last frame showed it; port thread only
    TStateImage imageBeforeCommand_{}; // the same, just before the last user's key was written
    std::atomic<int> framesSinceOpen_{0};

    mutable std::mutex textMutex_; // CurrentPort and LastCommand
    QString CurrentPort_ = QStringLiteral("COM1");
    std::string LastCommand_;
    std::string LastUserCommand_; // the last command sent with a reply watch: what a re-test resends
    QString namedPort_ = QStringLiteral("COM1");
    std::vector<RefusedPort> refusedPorts_; // in the current connect or port test
    std::optional<QString> testedPort_;
    std::optional<QString> lostPort_; // the port whose line was lost, until the port watch has seen it

    std::atomic<std::uint32_t> SentTick_{0};
    std::atomic<bool> ReplySeen_{false};
    std::atomic<TLinkState> LinkState_{TLinkState::lsOpening};
    std::atomic<bool> down_{false};

    QTimer portWatch_;
    QSet<QString> seenPorts_; // present when the last connect began, or at the last look since

    WorkerSlot ReplyWatchThread_;
    WorkerSlot ConnectThread_;
    bool destroying_ = false;           // UI thread
    std::atomic<bool> stopping_{false}; // written on the port thread

    std::mutex jobMutex_; // a reply watch's re-test waits for a connect or test job, and the other way round
    std::mutex wakeMutex_;
    std::condition_variable wake_; // a frame start arrived, or the link is stopping
};

} // namespace sorvan
