// The simulated control unit on a pseudo-terminal, served on a thread of its own (as a separate device
// would be), reachable at a symbolic link in a private temporary folder that survives a Reopen.
#pragma once

#include "SimulatedUnit.h"
#include "link/Mailbox.h"

#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <mutex>
#include <vector>

namespace sorvan::test {

class UnitOnPty {
public:
    // The link is name in folder, or in a private temporary folder when folder is empty.
    explicit UnitOnPty(const sim::Misbehaviour& misbehaviour = {},
                       const QString& name = QStringLiteral("unit"), const QString& folder = {});
    ~UnitOnPty();
    UnitOnPty(const UnitOnPty&) = delete;
    UnitOnPty& operator=(const UnitOnPty&) = delete;

    // The path the link opens: a symbolic link to the pty.
    QString Port() const { return link_; }
    bool IsReady() const { return !link_.isEmpty(); }

    // Runs f on the unit's thread and waits for it.
    void Run(const std::function<void(sim::SimulatedUnit&)>& f);

    void SetMisbehaviour(const sim::Misbehaviour& misbehaviour);
    void SendRaw(const QByteArray& bytes);
    void HoldLine(bool held);
    void ReleaseAnswers(int count);
    void Vanish();
    void Reopen();
    // Waits until the unit has read and handled every byte written to its line so far; false when
    // timeoutMs passed first. What a closed port could still have sent is then counted.
    bool WaitDrained(int timeoutMs);
    // The keys received, in order.
    std::vector<int> Keys();
    int CommandsReceived() const { return unit_ ? unit_->CommandsReceived() : 0; }
    TStateImage Image();

private:
    QTemporaryDir dir_;
    QThread thread_;
    sim::SimulatedUnit* unit_ = nullptr;
    Mailbox* mailbox_ = nullptr; // the unit's child: calls onto the unit's thread
    QString link_;
    std::mutex keysMutex_;
    std::vector<int> keys_;
};

} // namespace sorvan::test
