// Applies set-ups through the console's key path, one key at a time, each checked against the frame
// that answers it; and timed set-ups, which return to the state before when their time is up.
#pragma once

#include "lesson/SetupRun.h"
#include "lessonui/KeyPath.h"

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
    // The same for a time, then back to the state from before it (itself a set-up like any other).
    void ApplyFor(const Setup& setup, std::chrono::seconds duration);
    // Stops the running set-up; a timed one returns to the state before at once.
    void Cancel();

    bool Busy() const { return run_.has_value() || timed_.has_value(); }
    std::optional<std::chrono::seconds> TimeLeft() const;
    // How long a key may wait for its frame before the set-up stops as "the unit does not answer".
    void SetAnswerTimeout(std::chrono::milliseconds timeout) { answerTimer_.setInterval(timeout); }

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
    void Finish();
    void ReturnFromTimed();
    void ShowProgress();
    QString EndText(const SetupRun& run) const;
    static QString NameOf(const Setup& setup);

    KeyPath& keys_;
    std::function<QString(int)> keyName_;
    std::optional<TStateImage> image_; // none before the first frame
    bool linkDown_ = false;
    std::optional<SetupRun> run_;
    std::optional<Timed> timed_;
    QTimer answerTimer_;
    QTimer clock_; // the timed set-up's seconds
};

} // namespace sorvan
