/*
 * Drives one SetupRun at a time: Start presses its first key, then frames and teacher keys are fed
 * to the run, which answers with the next key or ends. Two single-shot timers bound the wait for a
 * key, patience_ from the press and grace_ from the link's word on it. A run ends through Finish,
 * which empties run_ and emits Ended. A timed set-up adds timed_, checked each second by clock_;
 * its way back is an ordinary run, or waits in pendingReturn_ until the link is up and a frame has
 * come.
 */
#include "lessonui/SetupController.h"

#include "protocol/KeyTable.h"

#include <QLocale>

#include <algorithm>

namespace sorvan {

using namespace std::chrono;

namespace {

// The link's reply watch settles a key within a few seconds (a second's wait, a port test, a resend);
// this bound only catches a watch that never reports.
constexpr auto DefaultPatience = 10s;
// When the link's watch is done with a key, a second more for its effect to show: a unit that reports
// unasked may have been heard just ahead of a late answer, and a watch may give up on a key whose answer
// is still on its way.
constexpr auto WatchGrace = 1s;

} // namespace

SetupController::SetupController(KeyPath& keys, std::function<QString(int)> keyName, QObject* parent)
    : QObject(parent), keys_(keys), keyName_(std::move(keyName)) {
    keys_.OnTeacherKey([this](int key) { OnTeacherKey(key); });
    keys_.OnKeyFate([this](std::string_view command, KeyFate fate) { OnKeyFate(command, fate); });
    patience_.setSingleShot(true);
    patience_.setInterval(DefaultPatience);
    connect(&patience_, &QTimer::timeout, this, [this] {
        // GiveUpOnKey picks the ending by graceFate_, which may still hold an earlier key's fate;
        // running out of patience counts as unanswered.
        graceFate_ = KeyFate::Unanswered;
        GiveUpOnKey();
    });
    grace_.setSingleShot(true);
    grace_.setInterval(WatchGrace);
    connect(&grace_, &QTimer::timeout, this, &SetupController::GiveUpOnKey);
    clock_.setInterval(seconds(1));
    connect(&clock_, &QTimer::timeout, this, [this] {
        if (timed_ && steady_clock::now() >= timed_->until)
            ReturnFromTimed();
        else
            ShowProgress();
    });
}

QString SetupController::NameOf(const Setup& setup) {
    return QString::fromStdString(setup.name);
}

std::optional<seconds> SetupController::TimeLeft() const {
    if (!timed_)
        return std::nullopt;
    // Rounded up, so 59.2 s left reads as 60; the lower bound covers the moment between the
    // deadline and the clock's next tick, when the difference is negative.
    return std::max(seconds(0), ceil<seconds>(timed_->until - steady_clock::now()));
}

void SetupController::OnFrame(const TStateImage& image) {
    image_ = image;
    imageCurrent_ = true;
    if (run_)
        AfterStep(run_->OnFrame(image));
    // A waiting return needs a live link and a frame received since the link was last down.
    // Whichever comes second starts it, here or in OnLinkDown.
    if (pendingReturn_ && !linkDown_)
        StartPendingReturn();
}

void SetupController::OnTeacherKey(int key) {
    if (run_)
        AfterStep(run_->TeacherPressed(key));
}

// Needs run_ set. While the run goes on, an empty next presses nothing and leaves the timers
// running on the key already awaited.
void SetupController::AfterStep(std::optional<int> next) {
    if (!run_->Running())
        Finish();
    else if (next)
        Press(next);
    ShowProgress();
}

void SetupController::OnKeyFate(std::string_view command, KeyFate fate) {
    if (!run_)
        return;
    // The link names a key by its command, the run by its number; a command that is not in
    // ConsoleKeys concerns no set-up and is ignored.
    const auto key = std::find_if(ConsoleKeys.begin(), ConsoleKeys.end(),
                                  [command](const ConsoleKey& k) { return k.command == command; });
    if (key == ConsoleKeys.end())
        return;
    if (fate == KeyFate::Resent)
        run_->KeyResent(key->number); // the run may be past it already: a late unit's answer came meanwhile
    if (run_->Awaiting() != key->number)
        return; // a key the run no longer waits for, or the teacher's
    if (fate == KeyFate::Resent) {
        // The key is on its way again, so a grace begun for the first sending must not end the
        // run; the full patience starts over.
        grace_.stop();
        patience_.start();
    } else if (!grace_.isActive()) {
        // The first word on the key fixes the fate and starts the grace. Another one while the
        // grace runs neither changes the fate nor lengthens the wait.
        graceFate_ = fate;
        grace_.start();
    }
}

void SetupController::GiveUpOnKey() {
    if (!run_)
        return;
    // Taken before Finish, because EndText prints it in seconds with one decimal: 3240 ms becomes
    // 3.2.
    waitedMs_ = keyPressed_.isValid() ? keyPressed_.elapsed() : 0;
    if (graceFate_ == KeyFate::Answered)
        run_->AwaitedKeyHadNoEffect();
    else
        run_->AwaitedKeyUnanswered();
    if (!run_->Running())
        Finish();
}

void SetupController::OnLinkDown(bool down) {
    linkDown_ = down;
    if (down) {
        imageCurrent_ = false;
        if (run_) {
            run_->LinkWentDown();
            Finish();
        }
    } else if (pendingReturn_ && imageCurrent_) {
        StartPendingReturn();
    }
}

void SetupController::Apply(const Setup& setup) {
    // An earlier timed set-up and its way back are dropped before the start, so no later clock
    // tick can undo what is applied here.
    timed_.reset();
    pendingReturn_.reset();
    clock_.stop();
    Start(setup);
}

void SetupController::ApplyFor(const Setup& setup, seconds duration) {
    pendingReturn_.reset();
    if (!image_ || linkDown_) {
        timed_.reset();
        clock_.stop();
        Start(setup); // says why it cannot
        return;
    }
    // The state to return to is captured before the first key goes out. A timed set-up replaced
    // here loses its own, so the return leads to the state at this call. The capture bears the
    // target's name, which ReturnFromTimed needs for its text, and the time runs from now, not
    // from when the target is reached.
    timed_ = Timed{setup, CaptureSetup(*image_, NameOf(setup).toStdString()), steady_clock::now() + duration};
    clock_.start();
    Start(setup);
}

void SetupController::Cancel() {
    if (run_) {
        run_->Cancel();
        Finish();
    }
    // A return already under way has cleared timed_, so cancelling it just stops it where it is; a
    // timed set-up still in force starts its way back instead.
    if (timed_) {
        ReturnFromTimed();
    } else if (pendingReturn_) {
        // This run never begins; it exists to give a dropped return the same ending and wording as
        // any cancelled set-up.
        SetupRun dropped(*pendingReturn_);
        pendingReturn_.reset();
        dropped.Cancel();
        emit Ended(EndText(dropped), dropped.End());
        ShowProgress();
    }
}

void SetupController::Start(const Setup& setup) {
    if (run_) {
        run_->Cancel();
        Finish();
    }
    run_.emplace(setup);
    if (linkDown_ || !image_) {
        // Ending a run that cannot start as link down lets the reason reach the teacher through
        // the usual Ended signal.
        run_->LinkWentDown();
        Finish();
        return;
    }
    const std::optional<int> first = run_->Begin(*image_);
    // Begin can end the run without a key, as when the unit already shows the set-up.
    if (!run_->Running()) {
        Finish();
        return;
    }
    Press(first);
    ShowProgress();
}

void SetupController::Press(std::optional<int> key) {
    if (!key)
        return;
    // A grace left from the previous key would otherwise run out on this one.
    grace_.stop();
    patience_.start();
    keyPressed_.start();
    keys_.PressForSetup(*key);
}

void SetupController::Finish() {
    patience_.stop();
    grace_.stop();
    // Needs run_ set. The run is moved out and run_ emptied before the signal, so a slot that
    // applies another set-up from Ended finds no old run to cancel, and ShowProgress afterwards
    // describes whatever is current.
    const SetupRun run = std::move(*run_);
    run_.reset();
    emit Ended(EndText(run), run.End());
    ShowProgress();
}

void SetupController::ReturnFromTimed() {
    Setup back = timed_->before;
    // before carries the target's name, so the way back from “Test” is called “the state before
    // Test”.
    back.name = tr("the state before %1").arg(NameOf(timed_->before)).toStdString();
    // Cleared before the run is finished, so that the progress shown from Finish no longer counts
    // down a set-up that is over.
    timed_.reset();
    clock_.stop();
    if (run_) {
        run_->Cancel();
        Finish();
    }
    // With no unit to press keys on, the way back waits for it rather than being lost.
    if (linkDown_ || !imageCurrent_) {
        pendingReturn_ = std::move(back);
        ShowProgress();
        return;
    }
    Start(back);
}

void SetupController::StartPendingReturn() {
    const Setup back = std::move(*pendingReturn_);
    // Emptied before Start, so the next frame does not start the same return again.
    pendingReturn_.reset();
    Start(back);
}

QString SetupController::KeyNames(const std::vector<int>& keys) const {
    QStringList names;
    for (int key : keys)
        names << (keyName_ ? keyName_(key) : QString::number(key));
    return QLocale().createSeparatedList(names);
}

void SetupController::ShowProgress() {
    if (run_) {
        const QString name = NameOf(run_->Target());
        const int remaining = run_->Remaining();
        emit Progress(run_->TeacherKeys().empty()
                          ? tr("“%1”: %n change(s) to go", nullptr, remaining).arg(name)
                          : tr("“%1”: %n change(s) to go; %2 left as you set it", nullptr, remaining)
                                .arg(name, KeyNames(run_->TeacherKeys())));
    } else if (pendingReturn_) {
        emit Progress(tr("“%1”: waiting for the control unit to be connected again").arg(NameOf(*pendingReturn_)));
    } else if (const auto left = TimeLeft()) {
        // 125 seconds left gives 2 and 5, shown as 2:05 because the seconds are padded to two
        // digits.
        const auto minutes = int(left->count() / 60), secs = int(left->count() % 60);
        emit Progress(tr("“%1” for %2:%3 more")
                          .arg(NameOf(timed_->target))
                          .arg(minutes)
                          .arg(secs, 2, 10, QLatin1Char('0')));
    } else {
        emit Progress(QString());
    }
}

QString SetupController::EndText(const SetupRun& run) const {
    const QString name = NameOf(run.Target());
    const QString endKey = keyName_ ? keyName_(run.EndKey()) : QString::number(run.EndKey());
    switch (run.End()) {
    case SetupEnd::Reached:
        // “Already in place” is said just when the run pressed nothing and the teacher changed
        // nothing; keys the teacher set are named even if the run pressed none.
        if (run.KeysPressed() == 0 && run.TeacherKeys().empty())
            return tr("Set-up “%1” was already in place.").arg(name);
        if (!run.TeacherKeys().empty())
            return tr("Set-up “%1” is in place, except %2, left as you set it.")
                .arg(name, KeyNames(run.TeacherKeys()));
        return tr("Set-up “%1” is in place.").arg(name);
    case SetupEnd::Cancelled:
        return tr("Set-up “%1” was cancelled.").arg(name);
    case SetupEnd::KeyHadNoEffect:
        return tr("Set-up “%1” stopped: the control unit answered the key %2 but did not switch it.")
            .arg(name, endKey);
    case SetupEnd::ChangedFromOutside:
        return tr("Set-up “%1” stopped: the control unit was changed in a way no key explains (someone at the "
                  "unit?).")
            .arg(name);
    case SetupEnd::LinkDown:
        return tr("Set-up “%1” stopped: no connection to the control unit.").arg(name);
    case SetupEnd::FramesStopped:
        return tr("Set-up “%1” stopped: the control unit did not answer the key %2 (waited %3 s).")
            .arg(name, endKey, QLocale().toString(double(waitedMs_) / 1000.0, 'f', 1));
    case SetupEnd::KeyActedTwice:
        return tr("Set-up “%1” stopped: the key %2 got no answer in time, so the link sent it again, and the "
                  "control unit acted on it twice.")
            .arg(name, endKey);
    case SetupEnd::Running:
        break;
    }
    return {};
}

} // namespace sorvan
