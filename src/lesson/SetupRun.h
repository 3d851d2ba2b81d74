// Bringing the unit to a set-up, one key at a time, deciding each step from the frame that answers it.
#pragma once

#include "lesson/Setup.h"

#include <optional>
#include <vector>

namespace sorvan {

enum class SetupEnd {
    Running,            // not ended yet
    Reached,            // the unit shows the set-up
    Cancelled,          // the teacher stopped it
    KeyHadNoEffect,     // a key changed nothing, also when pressed a second time (EndKey says which)
    ChangedFromOutside, // the unit changed in a way no pressed key explains (someone at the unit)
    LinkDown,           // no unit is connected
    FramesStopped,      // a pressed key got no frame in time
};

// The run knows nothing of ports or time: it is told every frame together with the key that frame
// answers (the path to the unit sends one key at a time, so it knows), and it answers with the key to
// press next. What is left is recomputed from each frame, never from what a key was assumed to do.
class SetupRun {
public:
    explicit SetupRun(Setup target);

    // Starts from the unit's image. Returns the first key to press; nothing when the unit already shows
    // the set-up, which then has ended as reached without a key.
    std::optional<int> Begin(const TStateImage& image);

    // A frame arrived answering `answeredKey`: the key this run pressed last (`ours`), a key the teacher
    // pressed meanwhile, the link's probe, or 0 for a frame that answers no key. Returns the next key.
    std::optional<int> OnFrame(const TStateImage& image, int answeredKey, bool ours);

    void Cancel() { End(SetupEnd::Cancelled); }
    void LinkWentDown() { End(SetupEnd::LinkDown); }
    void FramesStopped() { End(SetupEnd::FramesStopped); }

    const Setup& Target() const { return target_; }
    SetupEnd End() const { return end_; }
    bool Running() const { return end_ == SetupEnd::Running; }
    // The key that had no effect.
    int EndKey() const { return endKey_; }
    // The flags that changed with no key to explain them.
    const std::vector<int>& UnexplainedFlags() const { return unexplained_; }
    // Functions still differing at the last frame, and keys pressed so far (retries included).
    int Remaining() const { return remaining_; }
    int KeysPressed() const { return pressed_; }
    // The key whose answer the run waits for, if any.
    std::optional<int> Awaiting() const { return awaiting_; }

private:
    void End(SetupEnd end);
    std::optional<int> Press(int key);
    bool Explained(const TStateImage& image, int answeredKey);

    Setup target_;
    TStateImage image_{}; // the last frame the run saw
    std::optional<int> awaiting_;
    bool retried_ = false;
    SetupEnd end_ = SetupEnd::Running;
    int endKey_ = 0;
    std::vector<int> unexplained_;
    int remaining_ = 0;
    int pressed_ = 0;
};

} // namespace sorvan
