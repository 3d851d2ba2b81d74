// Which frame answers a key: the count behind the resend proof, as a script of writes and frames.
#include "link/AnswerLedger.h"

#include <QtTest>

using namespace sorvan;
using namespace std::chrono_literals;

class TestAnswerLedger : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
    void imagesOfRecentFramesOnly();
};

// Script: "w" a write, "f" a frame, "x" the last key written off as lost, "+" six seconds pass.
// Places: the place each write gets, in order ("-" for none).
void TestAnswerLedger::places_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("places");
    QTest::newRow("a prompt unit: each write the next frame") << "w f w f w f"
                                                              << "1 2 3";
    // The case a late unit made: a key written while a test's probes were still owed. The first frame
    // after the key answers a probe, the key's own is the third.
    QTest::newRow("answers still owed to earlier writes") << "w w w f"
                                                          << "1 2 3";
    QTest::newRow("owed ones answered, then the key") << "w w f f w"
                                                      << "1 2 3";
    QTest::newRow("a frame nobody asked for: no place until a run of one-to-one answers")
        << "f w f w f w f w f w f w f w f w f w f w"
        << "- - - - - - - - 10 11";
    QTest::newRow("two frames per key never earn trust") << "w f f w f f w f f"
                                                         << "1 - -";
    QTest::newRow("an answer never came: written off after its horizon") << "w + w"
                                                                         << "1 1";
    QTest::newRow("an answer not yet past its horizon still counts") << "w w"
                                                                     << "1 2";
    QTest::newRow("a key proved lost owes nothing, its repeat takes the next frame") << "w w f x w"
                                                                                     << "1 2 2";
}

void TestAnswerLedger::places() {
    QFETCH(QString, script);
    QFETCH(QString, places);
    AnswerLedger ledger;
    auto now = AnswerLedger::Clock::time_point{} + 1h;
    QStringList got;
    for (const QString& step : script.split(' ')) {
        if (step == "w") {
            const auto place = ledger.Wrote(now);
            got << (place ? QString::number(*place) : QStringLiteral("-"));
        } else if (step == "f") {
            ledger.FrameArrived(TStateImage{}, now);
        } else if (step == "x") {
            ledger.WriteOff();
        } else if (step == "+") {
            now += AnswerLedger::OwedHorizon + 1s;
        }
        now += 10ms;
    }
    QCOMPARE(got.join(' '), places);
}

void TestAnswerLedger::imagesOfRecentFramesOnly() {
    AnswerLedger ledger;
    const auto now = AnswerLedger::Clock::time_point{} + 1h;
    const std::size_t count = AnswerLedger::RecentFrames + 5;
    for (std::size_t n = 1; n <= count; ++n) {
        TStateImage image{};
        image[n % image.size()] = 1;
        ledger.Wrote(now);
        ledger.FrameArrived(image, now);
    }
    QVERIFY(!ledger.ImageOf(0));
    QVERIFY(!ledger.ImageOf(5));
    QVERIFY(!ledger.ImageOf(count + 1));
    for (std::uint64_t n : {std::uint64_t(6), std::uint64_t(count)}) {
        const auto image = ledger.ImageOf(n);
        QVERIFY(image);
        QCOMPARE((*image)[n % image->size()], 1);
    }
    QCOMPARE(ledger.Unasked(), std::uint64_t(0));
}

QTEST_GUILESS_MAIN(TestAnswerLedger)
#include "tst_answerledger.moc"
