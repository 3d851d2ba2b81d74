// Feeds arbitrary bytes to the receive assembler in chunks. The first byte picks the chunk sizes, so
// frames split across reads are reassembled too. Checks: every frame handed on is one whole frame
// starting at "L0=" with no other start inside; the buffer never keeps a whole frame's length; and the
// frames do not depend on how the bytes were chunked.
#include "protocol/ReceiveAssembler.h"
#include "protocol/StatusFrame.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<std::string> Frames(std::string_view bytes, std::uint8_t pattern) {
    sorvan::ReceiveAssembler assembler;
    std::vector<std::string> frames;
    std::size_t at = 0;
    unsigned step = 0;
    while (at < bytes.size()) {
        // Chunk sizes cycle through 1 + the bits of the pattern, mixing tiny and larger reads.
        const unsigned bit = (pattern >> (step % 8)) & 1u;
        const std::size_t size = pattern == 0 ? bytes.size() : 1 + bit * 37 + step % 5;
        ++step;
        const auto chunk = bytes.substr(at, size);
        at += chunk.size();
        for (auto& frame : assembler.Receive(chunk).frames) {
            Check(frame.size() == sorvan::FrameLength);
            Check(frame.compare(0, 3, sorvan::FrameStart) == 0);
            Check(frame.find(sorvan::FrameStart, 1) == std::string::npos);
            frames.push_back(std::move(frame));
        }
        Check(assembler.RxBuffer().size() < sorvan::FrameLength);
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    Check(Frames(bytes, data[0]) == Frames(bytes, 0));
    return 0;
}
