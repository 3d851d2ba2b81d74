#include "lessonui/SetupController.h"

namespace sorvan {

using namespace std::chrono;

SetupController::SetupController(KeyPath& keys, std::function<QString(int)> keyName, QObject* parent)
    : QObject(parent), keys_(keys), keyName_(std::move(keyName)) {
    answerTimer_.setSingleShot(true);
    answerTimer_.setInterval(milliseconds(700)); // the unit answers within milliseconds
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        if (run_) {
            run_->FramesStopped();
            Finish();
        }
    });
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
    return std::max(seconds(0), ceil<seconds>(timed_->until - steady_clock::now()));
}

void SetupController::OnFrame(const TStateImage& image) {
    image_ = image;
    const KeyPath::Answer answer = keys_.OnFrame();
    if (!run_)
        return;
    const std::optional<int> next = run_->OnFrame(image, answer.key, answer.setup);
    if (!run_->Running())
        Finish();
    else if (next)
        Press(next);
    ShowProgress();
}

void SetupController::OnLinkDown(bool down) {
    linkDown_ = down;
    if (down && run_) {
        run_->LinkWentDown();
        Finish();
    }
}

void SetupController::Apply(const Setup& setup) {
    timed_.reset();
    clock_.stop();
    Start(setup);
}

void SetupController::ApplyFor(const Setup& setup, seconds duration) {
    if (!image_ || linkDown_) {
        Start(setup); // says why it cannot
        return;
    }
    timed_ = Timed{setup, CaptureSetup(*image_, NameOf(setup).toStdString()), steady_clock::now() + duration};
    clock_.start();
    Start(setup);
}

void SetupController::Cancel() {
    if (run_) {
        run_->Cancel();
        Finish();
    }
    if (timed_)
        ReturnFromTimed();
}

void SetupController::Start(const Setup& setup) {
    if (run_) {
        run_->Cancel();
        Finish();
    }
    run_.emplace(setup);
    if (linkDown_ || !image_) {
        run_->LinkWentDown();
        Finish();
        return;
    }
    const std::optional<int> first = run_->Begin(*image_);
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
    answerTimer_.start();
    keys_.PressForSetup(*key);
}

void SetupController::Finish() {
    answerTimer_.stop();
    const SetupRun run = std::move(*run_);
    run_.reset();
    emit Ended(EndText(run), run.End());
    ShowProgress();
}

void SetupController::ReturnFromTimed() {
    const Setup before = timed_->before;
    timed_.reset();
    clock_.stop();
    if (run_) {
        run_->Cancel();
        Finish();
    }
    Setup back = before;
    back.name = tr("the state before %1").arg(NameOf(before)).toStdString();
    Start(back);
}

void SetupController::ShowProgress() {
    if (run_) {
        emit Progress(
            tr("“%1”: %n change(s) to go", nullptr, run_->Remaining()).arg(NameOf(run_->Target())));
    } else if (const auto left = TimeLeft()) {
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
    switch (run.End()) {
    case SetupEnd::Reached:
        return run.KeysPressed() == 0 ? tr("Set-up “%1” was already in place.").arg(name)
                                      : tr("Set-up “%1” is in place.").arg(name);
    case SetupEnd::Cancelled:
        return tr("Set-up “%1” was cancelled.").arg(name);
    case SetupEnd::KeyHadNoEffect:
        return tr("Set-up “%1” stopped: the key %2 had no effect, also when pressed again.")
            .arg(name, keyName_ ? keyName_(run.EndKey()) : QString::number(run.EndKey()));
    case SetupEnd::ChangedFromOutside:
        return tr("Set-up “%1” stopped: the control unit was changed in a way no key explains (someone at the "
                  "unit?).")
            .arg(name);
    case SetupEnd::LinkDown:
        return tr("Set-up “%1” stopped: no connection to the control unit.").arg(name);
    case SetupEnd::FramesStopped:
        return tr("Set-up “%1” stopped: the control unit did not answer a key.").arg(name);
    case SetupEnd::Running:
        break;
    }
    return {};
}

} // namespace sorvan
