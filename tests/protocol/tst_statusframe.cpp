/*
 * Checks how status text is decoded into an image of 48 flags, seen here as six lines of eight
 * bits. Each row gives a text and the line bytes before and after it: ImageOf turns the bytes into
 * an image, the decoder changes that image in place, and Describe makes both images readable for
 * the comparison. The image before matters, because lines the text does not name must keep their
 * flags. Many rows pin down what garbled or cut text does. A last test puts arbitrary bytes into a
 * sample frame.
 */
#include "protocol/StatusFrame.h"

#include <QtTest>

using namespace sorvan;

namespace {

// An image as its six line bytes, which is how the tables below read most naturally.
using Lines = std::array<int, 6>;

TStateImage ImageOf(const Lines& lines) {
    TStateImage image{};
    for (int k = 0; k < 6; ++k)
        for (int b = 0; b < 8; ++b)
            image[std::size_t(8 * k + b)] = (lines[std::size_t(k)] >> b) & 1;
    return image;
}

// The reverse of ImageOf, as text such as "L0=80 L1=80 L2=44", so a failed comparison names the
// line that differs.
QString Describe(const TStateImage& image) {
    QStringList lines;
    for (int k = 0; k < 6; ++k) {
        int v = 0;
        for (int b = 0; b < 8; ++b)
            v |= image[std::size_t(8 * k + b)] << b;
        lines << QStringLiteral("L%1=%2").arg(k).arg(v, 2, 16, QLatin1Char('0')).toUpper();
    }
    return lines.join(' ');
}

} // namespace

// Lets the array type serve as a column of test data. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Lines)

class TestStatusFrame : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void neverWritesAnythingButZeroOrOne();
};

void TestStatusFrame::decode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Lines>("before");
    QTest::addColumn<Lines>("after");

    // Starting from zero shows which flags are set, from ones which are cleared, and from mixed
    // which lines are left alone, as each line has its own value.
    const Lines zero{};
    const Lines ones{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const Lines mixed{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

    QTest::newRow("sample frame") << QByteArray(SampleStatusFrame.data()) << ones << Lines{0x80, 0x80, 0x44, 0, 0, 0};
    QTest::newRow("line 0 all on") << QByteArray("L0=FF;L1=00;L2=00;L3=00;L4=00;L5=00;") << mixed
                                   << Lines{0xFF, 0, 0, 0, 0, 0};
    // Only the digit in question counts 0: "8a" keeps its high digit and gives 0x80, while "a8" in
    // the next row gives 0x08.
    QTest::newRow("lower case low digit counts 0") << QByteArray("L1=8a;") << ones << Lines{0xFF, 0x80, 0xFF, 0xFF, 0xFF, 0xFF};
    QTest::newRow("lower case high digit counts 0") << QByteArray("L1=a8;") << ones << Lines{0xFF, 0x08, 0xFF, 0xFF, 0xFF, 0xFF};
    QTest::newRow("no equals sign") << QByteArray("L30F;") << ones << Lines{0xFF, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF};
    QTest::newRow("bad line digit reuses the line before") << QByteArray("L2=00;L7=FF;") << zero
                                                           << Lines{0, 0, 0xFF, 0, 0, 0};
    QTest::newRow("one line leaves the others") << QByteArray("L4=01;") << mixed << Lines{0x11, 0x22, 0x33, 0x44, 0x01, 0x66};
    QTest::newRow("no L changes nothing") << QByteArray("garbage; 0=FF\r\n") << mixed << mixed;
    QTest::newRow("empty text") << QByteArray() << mixed << mixed;
    QTest::newRow("L at the low digit starts the next item") << QByteArray("L0=8L1=40;") << zero
                                                             << Lines{0x80, 0x40, 0, 0, 0, 0};
    QTest::newRow("L at the high digit counts 0") << QByteArray("L0=L1=40;") << mixed << Lines{0x01, 0x22, 0x33, 0x44, 0x55, 0x66};
    QTest::newRow("ends after the high digit") << QByteArray("L5=8") << zero << Lines{0, 0, 0, 0, 0, 0x80};
    QTest::newRow("line ends between items") << QByteArray("L0=80;\r\nL1=01;") << zero << Lines{0x80, 0x01, 0, 0, 0, 0};
    // The explicit length, 6 + 1 + 6 = 13, carries the zero byte and the item after it into the
    // array; without it the literal would end at the zero byte.
    QTest::newRow("zero byte ends the text") << QByteArray("L0=80;\0L1=FF;", 13) << zero << Lines{0x80, 0, 0, 0, 0, 0};
    QTest::newRow("zero byte first") << QByteArray("\0L1=FF;", 7) << mixed << mixed;
    QTest::newRow("later item wins") << QByteArray("L3=0F;L3=F0;") << zero << Lines{0, 0, 0, 0xF0, 0, 0};
    // The ";" is taken as the high digit and counts 0, then F is the low digit: 0x0F.
    QTest::newRow("digit places taken whatever they hold") << QByteArray("L2=;F") << ones << Lines{0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF};

    // Garbled input: an item without a line, and items cut off before their high digit.
    QTest::newRow("no valid line yet: skipped") << QByteArray("L9=FF;L1=01;") << mixed << Lines{0x11, 0x01, 0x33, 0x44, 0x55, 0x66};
    QTest::newRow("cut after L") << QByteArray("L4=12;L") << zero << Lines{0, 0, 0, 0, 0x12, 0};
    QTest::newRow("cut after the line digit") << QByteArray("L5") << mixed << mixed;
    QTest::newRow("cut after the equals sign") << QByteArray("L0=12;L5=") << zero << Lines{0x12, 0, 0, 0, 0, 0};
    QTest::newRow("L alone") << QByteArray("L") << mixed << mixed;
}

void TestStatusFrame::decode() {
    QFETCH(QByteArray, text);
    QFETCH(Lines, before);
    QFETCH(Lines, after);
    TStateImage image = ImageOf(before);
    DecodeStatusFrame(std::string_view(text.constData(), std::size_t(text.size())), image);
    QCOMPARE(Describe(image), Describe(ImageOf(after)));
}

// Every byte value in every place of a frame: the decoder stays in bounds and keeps flags 0 or 1.
void TestStatusFrame::neverWritesAnythingButZeroOrOne() {
    QByteArray frame(SampleStatusFrame.data(), qsizetype(FrameLength));
    for (int pos = 0; pos < frame.size(); ++pos) {
        for (int byte = 0; byte < 256; ++byte) {
            QByteArray text = frame;
            text[pos] = char(byte);
            // The first cut makes the changed byte the last one of the text, so the decoder also
            // meets the end at each place; the second passes the whole frame. The cast gives both
            // list elements the same type.
            for (qsizetype cut : {qsizetype(pos + 1), text.size()}) {
                TStateImage image{};
                DecodeStatusFrame(std::string_view(text.constData(), std::size_t(cut)), image);
                for (auto flag : image)
                    QVERIFY(flag == 0 || flag == 1);
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestStatusFrame)
#include "tst_statusframe.moc"
