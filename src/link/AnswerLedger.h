// Which frame answers a key: the count the resend proof stands on.
//
// The unit answers every command with one frame, in the order the commands came, however late. So the
// frame that answers a key is not simply the next one to arrive: frames still owed to earlier writes (the
// probes of a test a moment before, say) come first. The ledger counts writes and frames and names, for
// each write, the number of the frame in its place. A frame in a key's place that shows the state from
// before the key proves the unit never acted on it; a frame that merely came after the key may be a late
// answer to an earlier probe and proves nothing.
//
// The count is trusted only while the unit keeps to one frame per command. A frame nothing is owed for (a
// unit that sends frames unasked, or several per key) suspends it until a run of commands has been answered
// one to one again, and a write made meanwhile gets no place. An answer lost on the line makes the count
// name a later frame, which can only hold a proof back; answers owed longer than a unit could be late are
// written off, so that one lost answer does not hold back every later proof.
#pragma once

#include "protocol/StatusFrame.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace sorvan {

class AnswerLedger {
public:
    using Clock = std::chrono::steady_clock;
    // Far beyond the latest a working unit answers (the link re-tests after one second).
    static constexpr auto OwedHorizon = std::chrono::seconds(5);
    // Frames answered one to one before the count is trusted again after a frame nothing was owed for.
    static constexpr int TrustRun = 8;
    // Frames whose images are kept for a proof to look at.
    static constexpr std::size_t RecentFrames = 64;

    // A command went out. Returns the number of the frame that should answer it (frames are numbered
    // from 1 as they arrive), or nothing while the count is not trusted.
    std::optional<std::uint64_t> Wrote(Clock::time_point now);
    // A whole frame came.
    void FrameArrived(const TStateImage& image, Clock::time_point now);
    // A key proved lost owes no frame.
    void WriteOff();

    std::uint64_t Frames() const { return frames_; }
    // Frames that came with nothing owed, ever: a proof needs none between its key and its decision.
    std::uint64_t Unasked() const { return unasked_; }
    // The image of frame number n while it is among the recent ones.
    std::optional<TStateImage> ImageOf(std::uint64_t n) const;

private:
    std::deque<Clock::time_point> owed_; // writes waiting for their frame, oldest first
    std::deque<std::pair<std::uint64_t, TStateImage>> recent_;
    std::uint64_t frames_ = 0;
    std::uint64_t unasked_ = 0;
    int untrustedFor_ = 0; // one-to-one answers still needed before the count is trusted again
};

} // namespace sorvan
