// The link's pure pieces, without threads or ports: how its state moves, and when a watched key is resent.
#include "link/LinkTransitions.h"
#include "link/ResendDecision.h"

#include <QtTest>

using namespace sorvan;

Q_DECLARE_METATYPE(sorvan::TLinkState)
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
    QTest::addColumn<WatchEvidence>("evidence");
    QTest::addColumn<WatchOutcome>("outcome");
    using O = WatchOutcome;
    const WatchEvidence lost{.replySeen = false,
                             .testPassed = true,
                             .answerInPlace = true,
                             .oneFramePerCommand = true,
                             .onlyKeySinceFrame = true,
                             .imageUnchanged = true};
    const auto but = [lost](auto change) {
        WatchEvidence e = lost;
        change(e);
        return e;
    };
    QTest::newRow("answered in time") << WatchEvidence{.replySeen = true} << O::Answered;
    QTest::newRow("answered, whatever else") << but([](auto& e) { e.replySeen = true; }) << O::Answered;
    QTest::newRow("lost: the frame in its place shows the state from before it") << lost << O::Resend;
    QTest::newRow("acted on, answered late: the state changed")
        << but([](auto& e) { e.imageUnchanged = false; }) << O::NoProof;
    // Two clicks of the same student before any frame: two toggles cancel, so an unchanged state proves
    // nothing about either key.
    QTest::newRow("another key since the last frame")
        << but([](auto& e) { e.onlyKeySinceFrame = false; }) << O::NoProof;
    QTest::newRow("the frame in its place has not come")
        << but([](auto& e) { e.answerInPlace = false; }) << O::NoProof;
    // A frame that came unasked, or one of several per key, may stand in the key's place.
    QTest::newRow("a frame came unasked") << but([](auto& e) { e.oneFramePerCommand = false; }) << O::NoProof;
    QTest::newRow("the unit did not answer the test")
        << but([](auto& e) { e.testPassed = false; }) << O::Reconnect;
    QTest::newRow("no answer, no proof either") << WatchEvidence{} << O::Reconnect;
}

void TestLinkDecisions::resend() {
    QFETCH(WatchEvidence, evidence);
    QFETCH(WatchOutcome, outcome);
    QCOMPARE(DecideResend(evidence), outcome);
}

QTEST_GUILESS_MAIN(TestLinkDecisions)
#include "tst_linkdecisions.moc"
