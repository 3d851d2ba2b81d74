// Bringing the unit to a set-up, one key at a time, deciding each step from what the frames show.
#pragma once

#include "lesson/Setup.h"

#include <optional>
#include <vector>

namespace sorvan {

enum class SetupEnd {
    Running,            // not ended yet
    Reached,            // the unit shows the set-up (less what the teacher took over, see TeacherKeys)
    Cancelled,          // the teacher stopped it
    KeyHadNoEffect,     // the unit answered a key without acting on it (EndKey says which)
    ChangedFromOutside, // the unit changed, in a function the set-up covers, in a way no pressed key explains
    LinkDown,           // no unit is connected
    FramesStopped,      // the link gave up on a pressed key: no frame answered it (EndKey says which)
    KeyActedTwice,      // the link sent a key again for want of an answer, and the unit acted on both (EndKey)
};

// The run knows nothing of ports or time. It is shown every frame, asked for or not, in the order they
// came, and a pressed key counts as done only once a frame shows its effect: a unit may answer a key with
// several frames, send frames unasked, or answer late, so a frame is never taken as the answer to a
// particular key. Every key toggles, so nothing here ever presses a key again for want of a frame; a
// lost key is the link's to resend, and whether a key went unanswered or had no effect is told to the
// run by whoever watches the time.
class SetupRun {
public:
    explicit SetupRun(Setup target);

    // Starts from the unit's image. Returns the first key to press; nothing when the unit already shows
    // the set-up, which then has ended as reached without a key.
    std::optional<int> Begin(const TStateImage& image);

    // Any frame. Returns the next key to press once the frame shows the awaited key's effect.
    std::optional<int> OnFrame(const TStateImage& image);

    // The teacher pressed a key: its function is the teacher's for the rest of this run, never pressed
    // back and free to change. Returns the next key when the run was waiting for that very function.
    std::optional<int> TeacherPressed(int key);

    // The awaited key was answered, but no frame showed its effect; or the link gave it up unanswered.
    // The link sent one of this run's keys again (no answer had come in time). Should the unit have acted
    // on it twice after all, the change that undoes it is put down to that, not to someone at the unit.
    void KeyResent(int key);
    void AwaitedKeyHadNoEffect() { EndOnKey(SetupEnd::KeyHadNoEffect); }
    void AwaitedKeyUnanswered() { EndOnKey(SetupEnd::FramesStopped); }
    void Cancel() { End(SetupEnd::Cancelled); }
    void LinkWentDown() { End(SetupEnd::LinkDown); }

    const Setup& Target() const { return target_; }
    SetupEnd End() const { return end_; }
    bool Running() const { return end_ == SetupEnd::Running; }
    // The key the run ended on (no effect, no answer).
    int EndKey() const { return endKey_; }
    // The flags that changed with no key to explain them.
    const std::vector<int>& UnexplainedFlags() const { return unexplained_; }
    // The keys the teacher pressed on functions this run covered, in order, each once.
    const std::vector<int>& TeacherKeys() const { return teacherKeys_; }
    // Functions still differing at the last frame, and keys pressed so far.
    int Remaining() const { return remaining_; }
    int KeysPressed() const { return pressed_; }
    // The key whose effect the run waits for, if any.
    std::optional<int> Awaiting() const { return awaiting_; }

private:
    void End(SetupEnd end);
    void EndOnKey(SetupEnd end);
    std::optional<int> PressNext();
    bool Covered(int flag) const;
    bool MayChange(int flag) const;

    Setup target_;
    Setup working_;       // the target less the functions the teacher took over
    TStateImage image_{}; // the last frame the run saw
    TStateImage beforeKey_{}; // the image when the awaited key was pressed
    std::optional<int> awaiting_;
    std::vector<int> teacherKeys_;
    std::vector<int> pressedKeys_;
    std::vector<int> resentKeys_;
    std::vector<int> teacherFlags_;
    SetupEnd end_ = SetupEnd::Running;
    int endKey_ = 0;
    std::vector<int> unexplained_;
    int remaining_ = 0;
    int pressed_ = 0;
};

} // namespace sorvan
