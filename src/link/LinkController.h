// The state of the serial link to the control unit: opening and closing the port, probing the unit,
// writing key commands, cutting received frames, the connection workers, and one status text per event.
//
// It reaches the windows only through LinkView, and always on the UI thread: texts made on a worker are
// handed over as queued calls, in the order made. Port tests and searches run on workers (MyThread); every
// wait of the UI thread for a worker is a local event loop that keeps serving the port and the texts.
#pragma once

#include "link/LinkControl.h"
#include "link/LinkTypes.h"
#include "link/LinkView.h"
#include "link/MyThread.h"
#include "link/PortList.h"
#include "link/ReceiveAssembler.h"
#include "link/SerialPort.h"

#include <QLoggingCategory>
#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace sorvan {

class LinkController final : public QObject, public LinkControl {
    Q_OBJECT
public:
    using FrameSink = std::function<void(std::string_view)>;

    LinkController(LinkView& view, FrameSink frameSink, const PortPairSource& ports, bool debugMode,
                   QObject* parent = nullptr);
    ~LinkController() override;

    // What the windows may ask (LinkControl).
    void SendCommand(std::string_view command, bool watch) override;
    void SendLinkKey() override;
    void StartConnect() override;
    void StartTestSelected() override;
    std::optional<QStringList> ListSerialPorts() override;
    QString CurrentPort() const override;
    void SetCurrentPort(const QString& port) override;

    // Port operations; also run on the workers.
    void ClosePort();
    bool OpenPort();
    // Worker threads only: it waits for the unit's answer, which the UI thread receives.
    bool TestPort(const QString& port);
    void TestCurrentPort();
    void LogStatus(const QString& text);

    // Workers and their jobs.
    void StartReplyWatch();
    void ConnectOrSearch();
    void SearchPorts();
    void ReplyWatch();
    void RunJob(TWorkerMode mode);
    // Stops and waits for both workers, then closes the port. Later start requests are ignored.
    void FormDestroy();

    // The port's receive event.
    void ComPortRxChar(int count);

    // Observers.
    std::string LastCommand() const;
    const std::string& RxBuffer() const { return Assembler_.RxBuffer(); }
    SerialPort& ComPort() { return ComPort_; }
    MyThread* ConnectThread() const { return ConnectThread_.get(); }
    MyThread* ReplyWatchThread() const { return ReplyWatchThread_.get(); }

    std::atomic<std::uint32_t> SentTick{0};
    std::atomic<bool> ReplySeen{false};
    std::atomic<TLinkState> LinkState{TLinkState::lsOpening};

private:
    using WorkerSlot = std::shared_ptr<MyThread>;
    struct SlotReplacement {
        bool replacing = false;
        TWorkerMode mode = TWorkerMode::wmConnect;
    };

    void StartWorker(WorkerSlot& slot, SlotReplacement& replacement, TWorkerMode mode);
    void WaitForWorker(const WorkerSlot& worker);
    void StopWorker(WorkerSlot& slot);
    bool WaitForTested(std::chrono::milliseconds timeout);
    void OnLineLost(const QString& message);
    void ToView(std::function<void(LinkView&)> call);
    void SetPanel(int panel, const QString& text);
    void Failure(const char* where, const std::exception& failure);
    QString PortText(const char* suffix) const;

    LinkView& view_;
    FrameSink frameSink_;
    const PortPairSource& ports_;
    const bool DebugMode;

    SerialPort ComPort_;
    ReceiveAssembler Assembler_;

    mutable std::mutex textMutex_; // CurrentPort and LastCommand
    QString CurrentPort_ = QStringLiteral("COM1");
    std::string LastCommand_;
    std::string LastUserCommand_; // the last command sent with a reply watch: what a re-test resends

    WorkerSlot ReplyWatchThread_;
    WorkerSlot ConnectThread_;
    SlotReplacement connectReplacement_;
    SlotReplacement watchReplacement_;
    bool destroying_ = false;

    std::mutex jobMutex_; // a reply watch's re-test waits for a connect or test job, and the other way round
    std::mutex testedMutex_;
    std::condition_variable tested_;
};

} // namespace sorvan
