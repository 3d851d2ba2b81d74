// The simulated control unit on one line: the master side of a pseudo-terminal it makes, or a real serial
// device. It answers each key command with one status frame of its state, and can misbehave on request.
// Lives on one thread (the one that calls Start); other threads reach it through queued calls.
#pragma once

#include "UnitState.h"
#include "files/FileDescriptor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>
#include <random>

class QSocketNotifier;

namespace sorvan::sim {

struct Misbehaviour {
    bool silent = false;           // never answers
    bool everySecondProbe = false; // answers only the 2nd, 4th, ... link key; other keys as usual
    int delayMs = 0;               // each answer leaves this much later
    int noiseBytes = 0;            // random bytes (never "=", so never a frame start) before each frame
    int pieceSize = 0;             // frames leave in pieces of this many bytes (0: whole)
    int pieceGapMs = 1;            // pause between two pieces
    int floodFrames = 1;           // frames sent for each key command
    int vanishAfter = 0;           // closes the line after answering this many commands (0: never)
    int loseKey = 0;               // the next command of this key is lost on the way: not acted on, no answer
    bool answersTogether = false; // answers still waiting leave together with the next one (a USB read timer)
    int ignoreKey = 0;            // this key does nothing, every time (a broken key); it is still answered
    int streamMs = 0;             // sends its state unasked this often, besides the answers (0: never)
};

class SimulatedUnit : public QObject {
    Q_OBJECT
public:
    explicit SimulatedUnit(Misbehaviour misbehaviour = {}, QObject* parent = nullptr);
    ~SimulatedUnit() override;

    // Makes a pseudo-terminal whose slave side (raw mode, kept open by us so the line stays up while
    // the other side closes and opens it) is the unit's port. Returns its path, or empty with error set.
    QString OpenPty(QString* error);
    // Uses a real serial device at 115200 baud, 8N2, raw.
    bool OpenDevice(const QString& path, QString* error);
    // Keeps a symbolic link at linkPath pointing to the pty, also after Reopen.
    bool SetLink(const QString& linkPath, QString* error);
    QString Path() const { return path_; }

    // Starts serving; call on the thread the unit lives on.
    void Start();
    // Closes the line, as if the unit were unplugged.
    void Vanish();
    // A new pseudo-terminal after Vanish; the link, if any, moves to it.
    QString Reopen(QString* error);

    // Sends these bytes as they are (after any answers already queued).
    void SendRaw(const QByteArray& bytes);
    // Lets the oldest count answers still waiting leave now: a test holds a late unit's answers with a
    // long delay and lets them go one by one.
    void ReleaseAnswers(int count);
    void SetMisbehaviour(const Misbehaviour& misbehaviour);
    // Stops taking what the port writes (or takes it again), as a far end that holds off: the port's
    // output is suspended on the pseudo-terminal, so its writes wait in the driver and are never taken.
    // Only on a pseudo-terminal.
    void HoldLine(bool held);
    UnitState& State() { return state_; }

    int CommandsReceived() const { return commandsReceived_; }
    // Bytes written to the unit's line that it has not read yet.
    int PendingInput() const;
    bool IsOpen() const { return master_.valid(); }

signals:
    void KeyReceived(int key);
    void LineClosed();

private:
    struct Piece {
        QByteArray bytes;
        qint64 due;
    };
    void OnReadable();
    void OnWritable();
    void Answer(int key);
    void Schedule(const QByteArray& bytes, int delayMs);
    void Pump();
    void Stream();
    void UpdateStream();
    void CloseLine();
    bool PointLink(QString* error);

    Misbehaviour misbehaviour_;
    UnitState state_;
    CommandReader reader_;
    FileDescriptor master_;
    FileDescriptor slave_; // kept open so that the line stays up while the other side closes and opens it
    QString path_;
    QString link_;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
    QElapsedTimer clock_;
    QTimer pumpTimer_;
    QTimer streamTimer_;
    std::deque<Piece> pending_;
    QByteArray out_;
    qint64 lastDue_ = 0;
    std::atomic<int> commandsReceived_{0};
    int probes_ = 0;
    int answered_ = 0;
    bool keyLost_ = false; // the key of loseKey has been lost once
    std::mt19937 random_{20261216};
};

} // namespace sorvan::sim
