// The receive assembler on tables of received pieces: what is kept, what is dropped, which frames come out.
#include "protocol/ReceiveAssembler.h"
#include "protocol/StatusFrame.h"

#include <QtTest>
#include <random>

using namespace sorvan;

namespace {

// Each frame is six items of six characters, 36 in all. The three differ in content, so a lost,
// repeated or reordered frame shows in the comparison.
const std::string F1 = "L0=80;L1=80;L2=44;L3=00;L4=00;L5=00;";
const std::string F2 = "L0=01;L1=02;L2=03;L3=04;L4=05;L5=06;";
const std::string F3 = "L0=FF;L1=00;L2=FF;L3=00;L4=FF;L5=00;";

// What a whole row of pieces led to: the frames of all events in order, whether any event reported
// a frame start, and what the buffer still held after the last one.
struct Outcome {
    std::vector<std::string> frames;
    bool started = false;
    std::string rest;
};

// Each piece is one receive event on the same assembler, so bytes left over from one piece can
// complete a frame in the next.
Outcome Feed(const QStringList& pieces) {
    ReceiveAssembler assembler;
    Outcome outcome;
    for (const auto& piece : pieces) {
        // Latin-1 gives one byte per character, NUL included. The array is a named variable
        // because the view passed to Receive only points into it.
        const QByteArray bytes = piece.toLatin1();
        auto result = assembler.Receive(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        outcome.started = outcome.started || result.frameStartFound;
        for (auto& frame : result.frames)
            outcome.frames.push_back(frame);
    }
    outcome.rest = assembler.RxBuffer();
    return outcome;
}

QString Q(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

class TestReceiveAssembler : public QObject {
    Q_OBJECT
private slots:
    void cut_data();
    void cut();
    void everyChunkingGivesTheSameFrames();
    void longGarbageStaysBounded();
};

void TestReceiveAssembler::cut_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("rest");

    const QString f1 = Q(F1), f2 = Q(F2), f3 = Q(F3);
    QTest::newRow("one frame") << QStringList{f1} << QStringList{f1} << true << "";
    QTest::newRow("20 then 16 characters")
        << QStringList{f1.left(20), f1.mid(20)} << QStringList{f1} << true << "";
    // These 20 characters begin with "L0=", yet no start is reported. The row with 34 characters
    // of noise and a start has 37, and there the start is reported although no whole frame
    // follows.
    QTest::newRow("first part only is stored")
        << QStringList{f1.left(20)} << QStringList{} << false << f1.left(20);
    QTest::newRow("abcd before a frame") << QStringList{"abcd" + f1} << QStringList{f1} << true << "";
    QTest::newRow("two frames in one event") << QStringList{f1 + f2} << QStringList{f1, f2} << true << "";
    QTest::newRow("three frames and a piece")
        << QStringList{f1 + f2 + f3 + f1.left(7)} << QStringList{f1, f2, f3} << true << f1.left(7);
    QTest::newRow("36 without a start") << QStringList{QString(36, 'x')} << QStringList{} << false << "";
    QTest::newRow("34 and a start: no frame, yet tested")
        << QStringList{QString(34, 'x') + "L0="} << QStringList{} << true << "L0=";
    // A start still arriving is not thrown away with the noise before it.
    QTest::newRow("trailing L kept") << QStringList{QString(35, 'x') + "L", "0=" + f1.mid(3)}
                                     << QStringList{f1} << true << "";
    // The buffer must hold on to "L0" while dropping the 40 characters before it, as the "="
    // completing the start comes with the next event.
    QTest::newRow("trailing L0 kept")
        << QStringList{QString(40, 'x') + "L0", "=" + f1.mid(3)} << QStringList{f1} << true << "";
    // "L=" cannot grow into "L0=", so unlike a trailing "L" or "L0" nothing of it is kept.
    QTest::newRow("trailing L= dropped")
        << QStringList{QString(40, 'x') + "L="} << QStringList{} << false << "";
    // Noise between frames of one event does not shift the cut.
    QTest::newRow("noise between frames")
        << QStringList{f1 + "#!noise" + f2 + "zz" + f3} << QStringList{f1, f2, f3} << true << "";
    // Cutting 36 characters from the first "L0=" would join 17 of the torn frame to 19 of the
    // next. The later start has to win, so that the second frame comes out whole.
    QTest::newRow("torn frame before a whole one")
        << QStringList{f1.left(17) + f2} << QStringList{f2} << true << "";
    QTest::newRow("torn frame across events")
        << QStringList{f1.left(30), f2} << QStringList{f2} << true << "";
    QTest::newRow("lower-case start is noise")
        << QStringList{f1.toLower() + "x"} << QStringList{} << false << "";
    QTest::newRow("NUL bytes are noise")
        << QStringList{QString(10, QChar(0)) + f1} << QStringList{f1} << true << "";
}

void TestReceiveAssembler::cut() {
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, frames);
    QFETCH(bool, started);
    QFETCH(QString, rest);
    const auto outcome = Feed(pieces);
    QStringList got;
    for (const auto& frame : outcome.frames)
        got << Q(frame);
    QCOMPARE(got, frames);
    QCOMPARE(outcome.started, started);
    QCOMPARE(Q(outcome.rest), rest);
}

// The same stream of frames with noise between them, cut into pieces of every size from 1 to 80: the
// same frames come out, in order.
void TestReceiveAssembler::everyChunkingGivesTheSameFrames() {
    std::string stream;
    std::vector<std::string> expected;
    // A fixed seed gives the same noise on each run, so a failing chunk size can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        const std::string frame = i % 3 == 0 ? F1 : i % 3 == 1 ? F2 : F3;
        for (int n = int(random() % 50); n > 0; --n) {
            char c = char(random() % 256);
            // Without "=" the noise cannot contain a whole "L0=", so the frames put in are the
            // only ones to be found. Parts of a start, such as "L0", can still occur.
            stream += c == '=' ? '.' : c;
        }
        stream += frame;
        expected.push_back(frame);
    }
    // Size 1 splits every frame start, while sizes from 72 up can hold two whole frames in one
    // piece. substr shortens the last piece to what is left.
    for (std::size_t chunk = 1; chunk <= 80; ++chunk) {
        ReceiveAssembler assembler;
        std::vector<std::string> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk)
            for (auto& frame : assembler.Receive(std::string_view(stream).substr(at, chunk)).frames)
                frames.push_back(frame);
        QVERIFY2(frames == expected, qPrintable(QStringLiteral("chunk size %1").arg(chunk)));
    }
}

void TestReceiveAssembler::longGarbageStaysBounded() {
    ReceiveAssembler assembler;
    std::mt19937 random(3);
    std::string block(4096, ' ');
    for (int i = 0; i < 256; ++i) { // 1 MiB
        for (auto& c : block) {
            c = char(random() % 256);
            // Turning "=" into "L" rules out a frame start and makes a block more likely to end in
            // the beginning of one.
            if (c == '=')
                c = 'L';
        }
        QVERIFY(assembler.Receive(block).frames.empty());
        // After each block at most an unfinished start may remain, so the buffer does not grow
        // with the amount of noise.
        QVERIFY(assembler.RxBuffer().size() < FrameStart.size());
    }
    // The garbage may have left an "L" or "L0" in the buffer; the frame must come out whole even
    // so.
    const auto result = assembler.Receive(F2);
    QCOMPARE(result.frames.size(), std::size_t(1));
    QCOMPARE(result.frames.front(), F2);
}

QTEST_APPLESS_MAIN(TestReceiveAssembler)
#include "tst_receiveassembler.moc"
