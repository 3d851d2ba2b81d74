#include "protocol/ReceiveAssembler.h"

#include "protocol/StatusFrame.h"

namespace sorvan {

namespace {

// The length of the longest tail of text that is a proper beginning of "L0=".
std::size_t PartialStartAtEnd(std::string_view text) {
    for (std::size_t n = FrameStart.size() - 1; n > 0; --n)
        if (text.size() >= n && text.substr(text.size() - n) == FrameStart.substr(0, n))
            return n;
    return 0;
}

} // namespace

ReceiveAssembler::Result ReceiveAssembler::Cut() {
    Result result;
    // Cut from a moving start and drop the consumed front once, so a long burst costs linear time.
    const std::string_view all(RxBuffer_);
    std::size_t pos = 0;
    while (all.size() - pos >= FrameLength) {
        const auto start = all.find(FrameStart, pos);
        if (start == std::string_view::npos) {
            pos = all.size() - PartialStartAtEnd(all.substr(pos));
            break;
        }
        pos = start;
        result.frameStartFound = true;
        if (all.size() - pos < FrameLength)
            break;
        const auto frame = all.substr(pos, FrameLength);
        const auto torn = frame.find(FrameStart, 1);
        if (torn != std::string_view::npos) {
            pos += torn;
            continue;
        }
        result.frames.emplace_back(frame);
        pos += FrameLength;
    }
    RxBuffer_.erase(0, pos);
    return result;
}

} // namespace sorvan
