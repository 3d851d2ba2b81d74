/*
 * Runs a simulated unit on its own thread and gives tests blocking calls onto it. The constructor
 * opens the pty and links to it before moving the unit to the thread and starting it there. After
 * that, calls pass through Run(), while received keys come back through a list under a mutex.
 */
#include "UnitOnPty.h"

#include <QtTest>

namespace sorvan::test {

UnitOnPty::UnitOnPty(const sim::Misbehaviour& misbehaviour, const QString& name, const QString& folder) {
    unit_ = new sim::SimulatedUnit(misbehaviour);
    QString error;
    if (unit_->OpenPty(&error).isEmpty()) {
        qWarning("openpty failed: %s", qPrintable(error));
        return;
    }
    const QString link = folder.isEmpty() ? dir_.filePath(name) : QDir(folder).filePath(name);
    if (!unit_->SetLink(link, &error)) {
        qWarning("link failed: %s", qPrintable(error));
        return;
    }
    // The direct connection appends in the thread that emits, so keysMutex_ guards against Keys()
    // reading from the test's thread.
    QObject::connect(
        unit_, &sim::SimulatedUnit::KeyReceived, unit_,
        [this](int key) {
            std::lock_guard lock(keysMutex_);
            keys_.push_back(key);
        },
        Qt::DirectConnection);
    mailbox_ = new Mailbox(unit_); // moves with the unit
    unit_->moveToThread(&thread_);
    thread_.start();
    Run([](sim::SimulatedUnit& unit) { unit.Start(); });
    // Set last, so IsReady() is true only once every step above has worked; an early return leaves
    // mailbox_ null and the thread unstarted.
    link_ = link;
}

UnitOnPty::~UnitOnPty() {
    if (thread_.isRunning()) {
        // The unit lives on thread_, so it is deleted there, before quit() ends that thread.
        mailbox_->Run([this] { delete unit_; });
        thread_.quit();
        thread_.wait();
    } else {
        // Setup stopped before the move, so the unit still belongs to the constructing thread.
        delete unit_;
    }
}

// Needs IsReady(), as mailbox_ is null otherwise.
void UnitOnPty::Run(const std::function<void(sim::SimulatedUnit&)>& f) {
    mailbox_->Run([&] { f(*unit_); });
}

void UnitOnPty::SetMisbehaviour(const sim::Misbehaviour& misbehaviour) {
    Run([&](sim::SimulatedUnit& unit) { unit.SetMisbehaviour(misbehaviour); });
}

void UnitOnPty::SendRaw(const QByteArray& bytes) {
    Run([&](sim::SimulatedUnit& unit) { unit.SendRaw(bytes); });
}

void UnitOnPty::HoldLine(bool held) {
    Run([held](sim::SimulatedUnit& unit) { unit.HoldLine(held); });
}

void UnitOnPty::ReleaseAnswers(int count) {
    Run([count](sim::SimulatedUnit& unit) { unit.ReleaseAnswers(count); });
}

void UnitOnPty::Vanish() {
    Run([](sim::SimulatedUnit& unit) { unit.Vanish(); });
}

void UnitOnPty::Reopen() {
    Run([](sim::SimulatedUnit& unit) {
        QString error;
        if (unit.Reopen(&error).isEmpty())
            qWarning("reopen failed: %s", qPrintable(error));
    });
}

bool UnitOnPty::WaitDrained(int timeoutMs) {
    // The unit reads on its own thread; a call run there after a look that finds nothing pending comes
    // after the handling of everything read before.
    return QTest::qWaitFor(
        [&] {
            int pending = 0;
            Run([&](sim::SimulatedUnit& unit) { pending = unit.PendingInput(); });
            return pending == 0;
        },
        timeoutMs);
}

// Returns a copy and clears nothing, so a later call repeats the earlier keys.
std::vector<int> UnitOnPty::Keys() {
    std::lock_guard lock(keysMutex_);
    return keys_;
}

TStateImage UnitOnPty::Image() {
    TStateImage image{};
    Run([&](sim::SimulatedUnit& unit) { image = unit.State().Image(); });
    return image;
}

} // namespace sorvan::test
