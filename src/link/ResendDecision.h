// What a reply watch does about its key once its second has passed: a pure decision.
//
// Every key of the unit toggles, so a key sent twice is a key undone. A key is sent again only on proof
// that the unit never acted on it: it was the only key sent since the last frame before the re-test, the
// unit has kept to one frame per command since, and the frame in the key's place (counted past the answers
// still owed to earlier writes, see AnswerLedger) shows the state from before it. Without that proof
// nothing is resent and the teacher sees the lamps as they are.
#pragma once

#include <cstdint>

namespace sorvan {

struct WatchEvidence {
    bool replySeen = false;          // a whole frame arrived after the key was written
    bool testPassed = false;         // the port test that follows a missing reply found the unit
    bool answerInPlace = false;      // the frame in the key's place has come, by the end of the test
    bool oneFramePerCommand = false; // no frame came unasked since the key was written
    bool onlyKeySinceFrame = false;  // the watched key was the only key written since the last frame
    bool imageUnchanged = false;     // the frame in the key's place shows the state from before the key
};

enum class WatchOutcome : std::int8_t {
    Answered,  // nothing to do
    Resend,    // the unit provably never acted on the key: send it once more
    NoProof,   // the unit answers, but nothing proves the key was lost: leave it
    Reconnect, // the unit did not answer the test: connect anew
};

WatchOutcome DecideResend(const WatchEvidence& evidence);

} // namespace sorvan
