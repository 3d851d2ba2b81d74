/*
 * Matches frames to writes by counting: owed_ queues the time of each write, an arriving frame
 * takes the oldest, and recent_ keeps the latest images by frame number.
 */
#include "link/AnswerLedger.h"

namespace sorvan {

namespace {
// A unit that never answers would make the owed writes pile up; these many are plenty for any proof.
constexpr std::size_t MostOwed = 256;
} // namespace

std::optional<std::uint64_t> AnswerLedger::Wrote(Clock::time_point now) {
    while (!owed_.empty() && (owed_.size() >= MostOwed || now - owed_.front() > OwedHorizon))
        owed_.pop_front();
    owed_.push_back(now);
    if (untrustedFor_ > 0)
        return std::nullopt;
    // With 10 frames in and 2 earlier writes owed, this write is the third, so its frame is number
    // 13.
    return frames_ + owed_.size();
}

void AnswerLedger::FrameArrived(const TStateImage& image, Clock::time_point now) {
    ++frames_;
    while (!owed_.empty() && now - owed_.front() > OwedHorizon)
        owed_.pop_front();
    if (owed_.empty()) {
        ++unasked_;
        untrustedFor_ = TrustRun;
    } else {
        owed_.pop_front();
        if (untrustedFor_ > 0)
            --untrustedFor_;
    }
    recent_.emplace_back(frames_, image);
    if (recent_.size() > RecentFrames)
        recent_.pop_front();
}

void AnswerLedger::WriteOff() {
    if (!owed_.empty())
        owed_.pop_front();
}

std::optional<TStateImage> AnswerLedger::ImageOf(std::uint64_t n) const {
    if (recent_.empty() || n < recent_.front().first || n > recent_.back().first)
        return std::nullopt;
    // Frame numbers in recent_ have no gaps, so the distance from the front is the index: 43 with
    // 40 in front is entry 3.
    return recent_[std::size_t(n - recent_.front().first)].second;
}

} // namespace sorvan
