// The link's pure pieces, without threads or ports: how its state moves, and when a watched key is resent.
#include "link/LinkTransitions.h"
#include "link/ResendDecision.h"

#include <QtTest>

using namespace sorvan;

Q_DECLARE_METATYPE(sorvan::LinkState)
Q_DECLARE_METATYPE(sorvan::LinkEvent)
Q_DECLARE_METATYPE(sorvan::WatchOutcome)
Q_DECLARE_METATYPE(sorvan::WatchEvidence)

class TestLinkDecisions : public QObject {
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void anEventLeadsToTheSameStateFromEveryState();
    void suffixes();
    void resend_data();
    void resend();
};

void TestLinkDecisions::transitions_data() {
    QTest::addColumn<LinkState>("from");
    QTest::addColumn<LinkEvent>("event");
    QTest::addColumn<LinkState>("to");
    using S = LinkState;
    using E = LinkEvent;
    QTest::newRow("tested, an open begins") << S::Tested << E::OpenBegins << S::Opening;
    QTest::newRow("opening, its close ends") << S::Opening << E::CloseEnded << S::Closed;
    QTest::newRow("closed, the port opens") << S::Closed << E::Opened << S::Open;
    // Opened may be handled after the first frame. Tested then stays, since going back to Open
    // would forget that the unit has answered.
    QTest::newRow("a frame came during the open") << S::Tested << E::Opened << S::Tested;
    QTest::newRow("error, the port opens") << S::Error << E::Opened << S::Open;
    QTest::newRow("open, a write fails") << S::Open << E::Failed << S::Error;
    QTest::newRow("tested, a key meets a closed port") << S::Tested << E::Failed << S::Error;
    QTest::newRow("open, a frame arrives") << S::Open << E::FrameFound << S::Tested;
    QTest::newRow("error, a frame arrives") << S::Error << E::FrameFound << S::Tested;
    QTest::newRow("tested, a close ends") << S::Tested << E::CloseEnded << S::Closed;
    QTest::newRow("error, a close ends") << S::Error << E::CloseEnded << S::Closed;
}

void TestLinkDecisions::transitions() {
    QFETCH(LinkState, from);
    QFETCH(LinkEvent, event);
    QFETCH(LinkState, to);
    QCOMPARE(NextLinkState(from, event), to);
}

// Only "the port opens" looks at where it comes from; nothing is ever reset by time.
void TestLinkDecisions::anEventLeadsToTheSameStateFromEveryState() {
    using S = LinkState;
    // Written out by hand, so a new state must be added here to be covered. Four events from five
    // states make 20 checks; Opened is left out because Tested keeps its state on it.
    const S all[] = {S::Opening, S::Closed, S::Open, S::Error, S::Tested};
    for (const auto& [event, to] :
         {std::pair{LinkEvent::OpenBegins, S::Opening}, std::pair{LinkEvent::CloseEnded, S::Closed},
          std::pair{LinkEvent::Failed, S::Error}, std::pair{LinkEvent::FrameFound, S::Tested}})
        for (S from : all)
            QCOMPARE(NextLinkState(from, event), to);
}

void TestLinkDecisions::suffixes() {
    // The text is put straight after the port name, so the leading space belongs to it: COM1 and
    // this one give COM1 -> error.
    QCOMPARE(ReportSuffix(LinkReport::Error), std::string_view(" -> error"));
    QCOMPARE(ReportSuffix(LinkReport::OpenError), std::string_view(" -> open error"));
    QCOMPARE(ReportSuffix(LinkReport::ClosedError), std::string_view(" -> closed error"));
    QCOMPARE(ReportSuffix(LinkReport::Opening), std::string_view(" -> opening"));
    QCOMPARE(ReportSuffix(LinkReport::Failed), std::string_view(" -> failed"));
    QCOMPARE(ReportSuffix(LinkReport::ConnectedAndTested), std::string_view(" -> connected and tested"));
    QCOMPARE(ReportSuffix(LinkReport::Testing), std::string_view(" -> testing"));
    QCOMPARE(ReportSuffix(LinkReport::NotSupported), std::string_view(" -> not supported"));
    QCOMPARE(ReportSuffix(LinkReport::Connected), std::string_view(" -> connected"));
}

void TestLinkDecisions::resend_data() {
    QTest::addColumn<WatchEvidence>("evidence");
    QTest::addColumn<WatchOutcome>("outcome");
    using O = WatchOutcome;
    // Every condition for a resend holds here. Most rows below spoil one at a time, which shows
    // that each condition is needed on its own.
    const WatchEvidence lost{.replySeen = false,
                             .testPassed = true,
                             .answerInPlace = true,
                             .oneFramePerCommand = true,
                             .onlyKeySinceFrame = true,
                             .imageUnchanged = true};
    // Works on a copy, so no row's change leaks into the next.
    const auto but = [lost](auto change) {
        WatchEvidence e = lost;
        change(e);
        return e;
    };
    QTest::newRow("answered in time") << WatchEvidence{.replySeen = true} << O::Answered;
    // A reply outranks the rest: even with full proof of a loss the key is not sent again.
    QTest::newRow("answered, whatever else") << but([](auto& e) { e.replySeen = true; }) << O::Answered;
    QTest::newRow("lost: the frame in its place shows the state from before it") << lost << O::Resend;
    // A changed state suggests that the key was acted on. Keys toggle, so sending it again could
    // undo it.
    QTest::newRow("acted on, answered late: the state changed")
        << but([](auto& e) { e.imageUnchanged = false; }) << O::NoProof;
    // Two clicks of the same student before any frame: two toggles cancel, so an unchanged state proves
    // nothing about either key.
    QTest::newRow("another key since the last frame")
        << but([](auto& e) { e.onlyKeySinceFrame = false; }) << O::NoProof;
    // Without the frame in the key's place, the unchanged state may come from an answer to an
    // earlier write.
    QTest::newRow("the frame in its place has not come")
        << but([](auto& e) { e.answerInPlace = false; }) << O::NoProof;
    // A frame that came unasked, or one of several per key, may stand in the key's place.
    QTest::newRow("a frame came unasked") << but([](auto& e) { e.oneFramePerCommand = false; }) << O::NoProof;
    // The failed test is weighed before the proof: the other conditions still hold, yet the
    // outcome is Reconnect and the key is not resent.
    QTest::newRow("the unit did not answer the test")
        << but([](auto& e) { e.testPassed = false; }) << O::Reconnect;
    // The default evidence has neither a reply nor a passed test, so this is Reconnect as well;
    // NoProof appears just where the test passed.
    QTest::newRow("no answer, no proof either") << WatchEvidence{} << O::Reconnect;
}

void TestLinkDecisions::resend() {
    QFETCH(WatchEvidence, evidence);
    QFETCH(WatchOutcome, outcome);
    // The rows fix the order: a reply gives Answered, then a failed test gives Reconnect, then one
    // missing proof gives NoProof, and only full proof gives Resend.
    QCOMPARE(DecideResend(evidence), outcome);
}

QTEST_GUILESS_MAIN(TestLinkDecisions)
#include "tst_linkdecisions.moc"
