/*
 * Turns the evidence on one key into an outcome.
 */
#include "link/ResendDecision.h"

namespace sorvan {

WatchOutcome DecideResend(const WatchEvidence& evidence) {
    // Checked first: once a reply is seen, a false testPassed must not lead to Reconnect.
    if (evidence.replySeen)
        return WatchOutcome::Answered;
    if (!evidence.testPassed)
        return WatchOutcome::Reconnect;
    const bool proof = evidence.answerInPlace && evidence.oneFramePerCommand && evidence.onlyKeySinceFrame &&
                       evidence.imageUnchanged;
    return proof ? WatchOutcome::Resend : WatchOutcome::NoProof;
}

} // namespace sorvan
