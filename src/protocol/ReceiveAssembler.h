// Gathers received characters and cuts them into status frames, each aligned on "L0=".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvan {

class ReceiveAssembler {
public:
    struct Result {
        bool frameStartFound = false;    // a frame start was found: the unit answers
        std::vector<std::string> frames; // whole frames, in the order received
    };

    // Appends received characters to RxBuffer.
    void Append(std::string_view chunk) { RxBuffer_.append(chunk); }

    // Cuts what it can from RxBuffer.
    //
    // Nothing is looked at until RxBuffer holds a whole frame's length. Then everything before the first
    // "L0=" is noise and dropped; without one, only a tail that may still grow into "L0=" ("L", "L0") is
    // kept. Every frame, not just the first of a call, is aligned this way, and a piece that is cut off
    // by a new "L0=" before its full length is dropped as torn rather than handed on garbled. A stream
    // of well-formed frames is cut exactly as a plain every-36-characters cut would cut it.
    Result Cut();

    // Append, then Cut.
    Result Receive(std::string_view chunk) {
        Append(chunk);
        return Cut();
    }

    // Forgets what has not been cut yet: it came from a port that is no longer the one being read.
    void Clear() { RxBuffer_.clear(); }

    const std::string& RxBuffer() const { return RxBuffer_; }

private:
    std::string RxBuffer_;
};

} // namespace sorvan
