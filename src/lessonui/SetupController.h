// Applies set-ups through the console's key path, one key at a time, each done once a frame shows its
// effect; and timed set-ups, which return to the state before when their time is up.
#pragma once

#include "lesson/SetupRun.h"
#include "lessonui/KeyPath.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace sorvan {

class SetupController : public QObject {
    Q_OBJECT
public:
    // keyName: how the console names a key ("Student 3"), for the reasons the controller gives.
    SetupController(KeyPath& keys, std::function<QString(int key)> keyName, QObject* parent = nullptr);

    // Each frame, after the console drew it, and each change of the link's "no unit connected".
    void OnFrame(const TStateImage& image);
    void OnLinkDown(bool down);

    // Brings the unit to the set-up; what replaces a running one, which stops first.
    void Apply(const Setup& setup);
    // The same for a time, then back to the state from before it (itself a set-up like any other). A
    // return that falls while no unit is connected waits for the unit.
    void ApplyFor(const Setup& setup, std::chrono::seconds duration);
    // Stops the running set-up; a timed one returns to the state before at once; a return waiting for
    // the unit is dropped.
    void Cancel();

    bool Busy() const { return run_.has_value() || timed_.has_value() || pendingReturn_.has_value(); }
    std::optional<std::chrono::seconds> TimeLeft() const;
    // How long a key may go without a frame showing its effect, and without a word from the link's reply
    // watch, before the set-up stops as "no answer". The watch itself settles every key within seconds;
    // this only ends a wait for a watch that never reports.
    void SetPatience(std::chrono::milliseconds patience) { patience_.setInterval(patience); }

signals:
    // What the console shows while a set-up works or a timed one waits; empty when nothing does.
    void Progress(const QString& text);
    // How a set-up ended, in words for the teacher.
    void Ended(const QString& text, sorvan::SetupEnd end);

private:
    struct Timed {
        Setup target;
        Setup before;
        std::chrono::steady_clock::time_point until;
    };

    void Start(const Setup& setup);
    void Press(std::optional<int> key);
    void AfterStep(std::optional<int> next);
    void OnTeacherKey(int key);
    void OnKeyFate(std::string_view command, KeyFate fate);
    void GiveUpOnKey();
    void Finish();
    void ReturnFromTimed();
    void StartPendingReturn();
    void ShowProgress();
    QString EndText(const SetupRun& run) const;
    QString KeyNames(const std::vector<int>& keys) const;
    static QString NameOf(const Setup& setup);

    KeyPath& keys_;
    std::function<QString(int)> keyName_;
    std::optional<TStateImage> image_; // none before the first frame
    bool imageCurrent_ = false;        // a frame came since the link was last down
    bool linkDown_ = false;
    std::optional<SetupRun> run_;
    std::optional<Timed> timed_;
    std::optional<Setup> pendingReturn_; // a timed set-up's way back, waiting for the unit
    QElapsedTimer keyPressed_;           // since the awaited key went out (or out again)
    qint64 waitedMs_ = 0;                // how long the key the run ended on was waited for
    QTimer patience_;
    QTimer grace_;           // the link's watch is done with the awaited key: time for a late effect to show
    KeyFate graceFate_ = KeyFate::Answered;
    QTimer clock_;         // the timed set-up's seconds
};

} // namespace sorvan
