// The port session: the one writer of the link's state. See docs/threads.md for the thread rules.
//
// It lives on the port thread with the port it owns, and holds everything the link knows: the state code,
// "down", the received characters and the unit's image, the frames and keys counted since the start, the
// key commands that wait for a port test to end, the writes that have not left yet. Each port operation
// (open, close, write a key, begin and end a test) is one call on it, made on the port thread, that applies
// its own transition and returns at once. It publishes one status (state and down together), each whole
// frame, each key's fate and the debug texts through the callbacks given at construction, which hand them
// on to the UI thread in order. Jobs wait for its evidence (a frame start, a frame) from their own threads.
#pragma once

#include "link/AnswerLedger.h"
#include "link/EvidenceBoard.h"
#include "link/LinkClock.h"
#include "link/LinkTransitions.h"
#include "link/Mailbox.h"
#include "link/PortDevice.h"
#include "link/PortRefusal.h"
#include "link/WatchRecord.h"
#include "protocol/ReceiveAssembler.h"
#include "protocol/StatusFrame.h"

#include <QObject>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sorvan {

struct LinkStatus {
    LinkState state = LinkState::Opening;
    bool down =
        false; // no unit is connected: the line was lost, a key could not be written, a connect failed
    friend bool operator==(const LinkStatus&, const LinkStatus&) = default;
};

class PortSession final : public QObject {
    Q_OBJECT
public:
    // User: a teacher's key (watched: it waits for a port test, and is counted for the resend proof);
    // Plain: any other key from the UI thread; Probe: a job's link key.
    enum class KeyKind : std::int8_t { User, Plain, Probe };

    // Called on the port thread; each hands its news on to the UI thread.
    struct Publish {
        std::function<void(LinkStatus)> status;
        std::function<void(const QByteArray& frame, const TStateImage& image)> frame;
        std::function<void(LinkClock::time_point lastWrite, const std::string& rxBuffer)> received; // debug
        std::function<void(const QString& port)> lineLost;
        // A teacher's key has left for the unit: its reply watch begins.
        std::function<void(const WatchRecord& record)> keyWritten;
        // A key could not be written: the port was not open (no port named: the one the windows name),
        // the line did not take it in time, or the port was closed before it left.
        std::function<void(KeyKind kind, const std::optional<QString>& port)> keyFailed;
    };

    enum class WriteOutcome : std::int8_t { Queued, Deferred, PortClosed, Failed };
    struct WriteResult {
        WriteOutcome outcome = WriteOutcome::PortClosed;
        std::string failure;
    };
    struct CloseResult {
        bool linkKeyWritten = false;
        std::optional<std::string> failure;
    };
    struct OpenResult {
        bool opened = false;
        CloseResult close; // of the port that was open before
        std::optional<std::string> failure;
        std::optional<RefusedPort> refused; // the port exists but refused us
    };
    // Taken as a re-test begins.
    struct TestStart {
        bool answered = false;          // a frame came after the watched key
        bool onlyKeySinceFrame = false; // the watched key is the only one written since the last frame
    };
    // The frame in a watched key's place (see AnswerLedger), once the evidence says it has come.
    struct AnswerInPlace {
        std::optional<TStateImage> image; // nothing when the key got no place or the frame is long gone
        bool oneFramePerCommand = false;  // no frame came unasked since the key was written
    };

    // port: the line to talk over; none is the serial port.
    PortSession(bool debugMode, Publish publish, std::unique_ptr<PortDevice> port = nullptr);
    ~PortSession() override;

    // ---- port thread only --------------------------------------------------------------------------
    OpenResult Open(const QString& port);
    CloseResult Close();
    // Queues a key for the unit. A teacher's key waits while the link tests its port. Every failure of a
    // teacher's or plain key is published (keyFailed); a probe's failure at once is the job's to report.
    WriteResult WriteKey(std::string_view command, KeyKind kind);
    // Writes a watched key once more; no new record, no watch.
    bool Resend(const WatchRecord& record);
    // From here to EndTest the link tests its port: the user's keys wait, then go out at EndTest (or, if
    // the port is closed by then, take the error path). record: the key a re-test is about, if any.
    TestStart BeginTest(const WatchRecord* record);
    AnswerInPlace AnswerTo(const WatchRecord& record) const;
    void EndTest();
    // A connect or port test ended without finding the unit.
    void MarkDown();
    // No job may use the port any more (the program is ending). close: also close it, without a word.
    void StopJobs(bool close);
    bool JobsStopped() const { return jobsStopped_; }
    bool Connected() const { return port_->IsOpen(); }
    std::string LastCommand() const { return lastCommand_; }
    std::string RxBuffer() const { return assembler_.RxBuffer(); }

    // ---- any thread --------------------------------------------------------------------------------
    Mailbox& OwnThread() { return mailbox_; }
    // What the jobs wait for.
    EvidenceBoard& Evidence() { return evidence_; }

private:
    // A write that has not left yet, in the order written.
    struct Pending {
        KeyKind kind;
        WatchRecord record; // a teacher's key only
    };
    void Apply(LinkEvent event);
    void SetDown(bool down);
    void PublishStatus();
    void Fail(KeyKind kind, const std::optional<QString>& port);
    void OnRxChar(int count);
    void OnWritesDone(int count);
    void OnWritesFailed(int count, const QString& message);
    void OnLineLost(const QString& message);
    // Writes the command, first noting what a watch needs of it (record); throws SerialError.
    void Write(std::string_view command, KeyKind kind, WatchRecord record = {});

    // Every piece of the link's state has this one writer, on the port thread, so it is all here: the
    // line, the frames, the keys' accounting and the jobs' evidence. Splitting it would add writers.
    Mailbox mailbox_{this};
    const bool debugMode_;
    const Publish publish_;
    std::unique_ptr<PortDevice> port_;
    QString portName_; // the port this session opened last: a lost line is named by it
    ReceiveAssembler assembler_;
    TStateImage image_{};
    LinkStatus status_;
    LinkStatus published_;
    bool publishedOnce_ = false;
    std::string lastCommand_;
    LinkClock::time_point lastWrite_;
    AnswerLedger ledger_; // counts the frames, too
    std::uint64_t keySeq_ = 0;
    std::uint64_t lastKeySeq_ = 0;
    int keysSinceFrame_ = 0;
    int testing_ = 0; // port tests under way (a search's tests follow one another)
    std::vector<std::string> deferred_;
    std::deque<Pending> pending_;
    bool jobsStopped_ = false;

    EvidenceBoard evidence_;
};

} // namespace sorvan
