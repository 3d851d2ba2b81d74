// The link's pure pieces, without threads or ports: how its state moves, and when a watched key is resent.
#include "link/LinkTransitions.h"
#include "link/ResendDecision.h"

#include <QtTest>

using namespace sorvan;

Q_DECLARE_METATYPE(sorvan::TLinkState)
Q_DECLARE_METATYPE(sorvan::LinkEvent)
Q_DECLARE_METATYPE(sorvan::WatchOutcome)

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
    QTest::addColumn<TLinkState>("from");
    QTest::addColumn<LinkEvent>("event");
    QTest::addColumn<TLinkState>("to");
    using S = TLinkState;
    using E = LinkEvent;
    QTest::newRow("tested, an open begins") << S::lsTested << E::OpenBegins << S::lsOpening;
    QTest::newRow("opening, its close ends") << S::lsOpening << E::CloseEnded << S::lsClosed;
    QTest::newRow("closed, the port opens") << S::lsClosed << E::Opened << S::lsOpen;
    QTest::newRow("a frame came during the open") << S::lsTested << E::Opened << S::lsTested;
    QTest::newRow("error, the port opens") << S::lsError << E::Opened << S::lsOpen;
    QTest::newRow("open, a write fails") << S::lsOpen << E::Failed << S::lsError;
    QTest::newRow("tested, a key meets a closed port") << S::lsTested << E::Failed << S::lsError;
    QTest::newRow("open, a frame arrives") << S::lsOpen << E::FrameFound << S::lsTested;
    QTest::newRow("error, a frame arrives") << S::lsError << E::FrameFound << S::lsTested;
    QTest::newRow("tested, a close ends") << S::lsTested << E::CloseEnded << S::lsClosed;
    QTest::newRow("error, a close ends") << S::lsError << E::CloseEnded << S::lsClosed;
}

void TestLinkDecisions::transitions() {
    QFETCH(TLinkState, from);
    QFETCH(LinkEvent, event);
    QFETCH(TLinkState, to);
    QCOMPARE(NextLinkState(from, event), to);
}

// Only "the port opens" looks at where it comes from; nothing is ever reset by time.
void TestLinkDecisions::anEventLeadsToTheSameStateFromEveryState() {
    using S = TLinkState;
    const S all[] = {S::lsOpening, S::lsClosed, S::lsOpen, S::lsError, S::lsTested};
    for (const auto& [event, to] :
         {std::pair{LinkEvent::OpenBegins, S::lsOpening}, std::pair{LinkEvent::CloseEnded, S::lsClosed},
          std::pair{LinkEvent::Failed, S::lsError}, std::pair{LinkEvent::FrameFound, S::lsTested}})
        for (S from : all)
            QCOMPARE(NextLinkState(from, event), to);
}

void TestLinkDecisions::suffixes() {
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
    QTest::addColumn<bool>("replySeen");
    QTest::addColumn<bool>("testPassed");
    QTest::addColumn<bool>("frameAfterTest");
    QTest::addColumn<bool>("onlyKey");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<WatchOutcome>("outcome");
    using O = WatchOutcome;
    // reply, test, frame, only key, unchanged
    QTest::newRow("answered in time") << true << false << false << false << false << O::Answered;
    QTest::newRow("answered, whatever else") << true << true << true << true << true << O::Answered;
    QTest::newRow("lost: the only key, the state from before it")
        << false << true << true << true << true << O::Resend;
    QTest::newRow("acted on, answered late: the state changed")
        << false << true << true << true << false << O::NoProof;
    // Two clicks of the same student before any frame: two toggles cancel, so an unchanged state proves
    // nothing about either key.
    QTest::newRow("another key since the last frame") << false << true << true << false << true << O::NoProof;
    QTest::newRow("the test passed, no whole frame after it")
        << false << true << false << true << true << O::NoProof;
    QTest::newRow("the unit did not answer the test")
        << false << false << false << true << true << O::Reconnect;
    QTest::newRow("no answer, no proof either") << false << false << false << false << false << O::Reconnect;
}

void TestLinkDecisions::resend() {
    QFETCH(bool, replySeen);
    QFETCH(bool, testPassed);
    QFETCH(bool, frameAfterTest);
    QFETCH(bool, onlyKey);
    QFETCH(bool, unchanged);
    QFETCH(WatchOutcome, outcome);
    const WatchEvidence evidence{.replySeen = replySeen,
                                 .testPassed = testPassed,
                                 .frameAfterTest = frameAfterTest,
                                 .onlyKeySinceFrame = onlyKey,
                                 .imageUnchanged = unchanged};
    QCOMPARE(DecideResend(evidence), outcome);
}

QTEST_GUILESS_MAIN(TestLinkDecisions)
#include "tst_linkdecisions.moc"
