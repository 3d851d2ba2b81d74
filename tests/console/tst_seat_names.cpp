// The class's names on the console: under the seats, in the route monitor's tooltips and description,
// and, without a class, the console exactly as designed.
#include "ConsoleTestSupport.h"
#include "console/SeatNameForms.h"
#include "console/SeatNameStrip.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

using namespace sorvan;
using namespace sorvan::test;

namespace {

using Names = std::array<QString, 24>;

// Seats 5 and 6 named; 6's name too long for its half of the band at the designed size.
Names ClassNames() {
    Names names{};
    names[4] = QStringLiteral("Eva");
    names[5] = QStringLiteral("Farid Haddad-Bouzidi");
    return names;
}

SeatNameStrip* Strip(const ConsoleWindow& window, int pair) {
    auto* strip = window.findChild<SeatNameStrip*>(QStringLiteral("SeatNames_P%1").arg(pair));
    if (!strip)
        qFatal("no name band under pair %d", pair);
    return strip;
}

QRect InConsole(const ConsoleWindow& window, const QWidget* widget, QRect rect) {
    const QWidget* console = Control(window, "Panel1")->parentWidget();
    return rect.translated(widget->mapTo(console, QPoint()));
}

} // namespace

class TestSeatNames : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void withoutClassTheConsoleIsAsDesigned();
    void namesUnderTheSeats_data();
    void namesUnderTheSeats();
    void largerConsoleShowsMoreOfTheName();
    void shortFormsOfAName_data();
    void shortFormsOfAName();
    void aWholeClassFitsItsSeats_data();
    void aWholeClassFitsItsSeats();
    void bandHidesNoLampNumberOrKey_data();
    void bandHidesNoLampNumberOrKey();
    void routeMonitorNamesItsStudents_data();
    void routeMonitorNamesItsStudents();

private:
    std::unique_ptr<FakeLinkControl> link_;
    std::unique_ptr<ConsoleWindow> window_;
};

void TestSeatNames::init() {
    link_ = std::make_unique<FakeLinkControl>();
    window_ = std::make_unique<ConsoleWindow>(*link_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestSeatNames::cleanup() {
    window_.reset();
    link_.reset();
}

// Rendered offscreen: a console without a class is the same pixels as one built without the name bands at
// all, also after a class was chosen and taken away; with the class it differs.
void TestSeatNames::withoutClassTheConsoleIsAsDesigned() {
    ConsoleWindow bare(*link_);
    qDeleteAll(bare.findChildren<SeatNameStrip*>());
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    const TStateImage image = Image({StudentFlag(5), StudentFlag(6), StateFlag::PairMode, StateFlag::Mic});
    bare.RenderState(image);
    window_->RenderState(image);
    const QImage designed = bare.grab().toImage();
    QCOMPARE(window_->grab().toImage(), designed);
    window_->SetSeatNames(ClassNames());
    QVERIFY(window_->grab().toImage() != designed);
    window_->SetSeatNames({});
    QCOMPARE(window_->grab().toImage(), designed);
}

void TestSeatNames::namesUnderTheSeats_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("half"); // 0: the odd seat, 5; 1: the even one, 6
    QTest::addColumn<bool>("whole");
    QTest::newRow("short name whole") << 1.0 << 0 << true;
    QTest::newRow("long name cut") << 1.0 << 1 << false;
    QTest::newRow("short name at 1.5x") << 1.5 << 0 << true;
    QTest::newRow("long name at 1.5x") << 1.5 << 1 << false;
}

// Each seat's name under it, cut with "…" to fit, whole in the tooltip; a larger console shows more of it
// in letters that grow less than the console.
void TestSeatNames::namesUnderTheSeats() {
    QFETCH(qreal, scale);
    QFETCH(int, half);
    QFETCH(bool, whole);
    const QSize grow(qRound(675 * (scale - 1)), qRound(450 * (scale - 1)));
    window_->resize(window_->size() + grow);
    QTRY_COMPARE(window_->ConsoleScale(), scale);
    window_->SetSeatNames(ClassNames());
    SeatNameStrip* strip = Strip(*window_, 3);
    QVERIFY(strip->isVisible());
    const QString name = ClassNames()[std::size_t(4 + half)];
    const QString shown = strip->ShownName(half);
    if (whole)
        QCOMPARE(shown, name);
    else // shortened to "Farid H." or "Farid", or cut with "…"
        QVERIFY2(shown != name && shown.size() > 3 &&
                     (SeatNameForms(ClassNames(), SeatNameStyle::Whole)[5].contains(shown) ||
                      (shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)))),
                 qPrintable(shown));
    // Resting on a half shows that seat's name whole, as its key does.
    const QPoint inHalf(half == 0 ? 2 : strip->width() - 3, strip->height() / 2);
    QCOMPARE(strip->ToolTipAt(inHalf), Control(*window_, QStringLiteral("Key_S%1").arg(5 + half))->toolTip());
    QVERIFY(strip->ToolTipAt(inHalf).endsWith(ClassNames()[std::size_t(4 + half)]));
    QVERIFY(strip->font().pixelSize() >= SeatNameStrip::DesignedPixelSize);
    QVERIFY(strip->font().pixelSize() <= SeatNameStrip::DesignedPixelSize * scale);
    // Only the pair panels with a name get a band; a new class replaces the names at once.
    QVERIFY(!Strip(*window_, 1)->isVisible());
    Names other{};
    other[0] = QStringLiteral("Ada");
    window_->SetSeatNames(other);
    QVERIFY(!strip->isVisible());
    QCOMPARE(Strip(*window_, 1)->ShownName(0), QStringLiteral("Ada"));
    QCOMPARE(Strip(*window_, 1)->ShownName(1), QString());
}

// The band grows with the console and its letters more slowly: each step shows more of a long name.
void TestSeatNames::largerConsoleShowsMoreOfTheName() {
    Names names = ClassNames();
    names[5] = QStringLiteral("Maximilian-Alexander-Bartholomäus"); // one word: no shorter form
    window_->SetSeatNames(names);
    const QSize designed = window_->size();
    qsizetype before = 0;
    int letters = 0;
    for (qreal scale : {1.0, 1.5, 2.0}) {
        window_->resize(designed + QSize(qRound(675 * (scale - 1)), qRound(450 * (scale - 1))));
        QTRY_COMPARE(window_->ConsoleScale(), scale);
        const SeatNameStrip* strip = Strip(*window_, 3);
        QVERIFY2(strip->ShownName(1).size() > before, qPrintable(strip->ShownName(1)));
        QVERIFY(strip->font().pixelSize() > letters);
        before = strip->ShownName(1).size();
        letters = strip->font().pixelSize();
    }
}

void TestSeatNames::shortFormsOfAName_data() {
    QTest::addColumn<QStringList>("classmates"); // seats 1, 2, …; the first is the one looked at
    QTest::addColumn<bool>("firstNamesOnly");
    QTest::addColumn<QStringList>("forms");
    const QStringList anna{"Anna Kowalska"};
    QTest::newRow("whole, initial, first name")
        << anna << false << QStringList{"Anna Kowalska", "Anna K.", "Anna"};
    QTest::newRow("first name only") << anna << true << QStringList{"Anna"};
    QTest::newRow("one word") << QStringList{"Ada"} << false << QStringList{"Ada"};
    QTest::newRow("middle name skipped") << QStringList{"Anna Maria  Kowalska"} << false
                                         << QStringList{"Anna Maria  Kowalska", "Anna K.", "Anna"};
    QTest::newRow("same first name, other initial") << QStringList{"Anna Kowalska", "Anna Nowak"} << false
                                                    << QStringList{"Anna Kowalska", "Anna K.", "Anna"};
    QTest::newRow("same first name and initial")
        << QStringList{"Anna Kowalska", "Eva Kowalska", "anna kwiatkowska"} << false
        << QStringList{"Anna Kowalska", "Anna Ko.", "Anna"};
    QTest::newRow("first names only, two alike")
        << QStringList{"Anna Kowalska", "Anna Kwiatkowska"} << true << QStringList{"Anna Ko.", "Anna"};
    QTest::newRow("first names only, other first name")
        << QStringList{"Anna Kowalska", "Jan Kowalski"} << true << QStringList{"Anna"};
    QTest::newRow("alike to the end")
        << QStringList{"Jan Nowak", "Jan Nowakowski"} << false << QStringList{"Jan Nowak", "Jan"};
    QTest::newRow("two of one name") << QStringList{"Jan Nowak", "Jan Nowak"} << true
                                     << QStringList{"Jan Nowak", "Jan"};
}

// The forms a seat's name may take, longest first; a name alike to another keeps what tells them apart.
void TestSeatNames::shortFormsOfAName() {
    QFETCH(QStringList, classmates);
    QFETCH(bool, firstNamesOnly);
    QFETCH(QStringList, forms);
    Names names{};
    for (qsizetype seat = 0; seat < classmates.size(); ++seat)
        names[std::size_t(seat) * 3] = classmates[seat]; // spread over the seats: pairs play no part
    const auto all =
        SeatNameForms(names, firstNamesOnly ? SeatNameStyle::FirstNamesOnly : SeatNameStyle::Whole);
    QCOMPARE(all[0], forms);
    QCOMPARE(all[1], QStringList{});
}

void TestSeatNames::aWholeClassFitsItsSeats_data() {
    QTest::addColumn<QSize>("grow"); // beyond the designed size
    QTest::addColumn<bool>("firstNamesOnly");
    QTest::newRow("designed size") << QSize() << false;
    QTest::newRow("1.5x") << QSize(338, 225) << false;
    QTest::newRow("1920x1080 maximised") << QSize(1920 - 675, 1080 - 30 - 450) << false;
    QTest::newRow("first names, designed size") << QSize() << true;
}

// A real class's names under the seats at each size: every seat shows one of its forms, the longest that
// fits (a name cut with "…" only where not even the first name fits), two students never read the same,
// and the whole name is in the tooltip. A larger console shows more whole names.
void TestSeatNames::aWholeClassFitsItsSeats() {
    QFETCH(QSize, grow);
    QFETCH(bool, firstNamesOnly);
    const QStringList realClass{
        "Anna Kowalska",      "Jan Nowak",         "Zofia Wiśniewska", "Maximilian Schröder",
        "Anna Kwiatkowska",   "Lea Wójcik",        "Mateusz Kamiński", "Julia Lewandowska",
        "Jakub Zieliński",    "Lena Szymańska",    "Kacper Woźniak",   "Maja Dąbrowska",
        "Jan Kozłowski",      "Amelia Jankowska",  "Szymon Mazur",     "Hanna Kwiatkowska",
        "Filip Krawczyk",     "Oliwia Piotrowska", "Antoni Grabowski", "Laura Nowakowska",
        "Wojciech Pawłowski", "Alicja Michalska",  "Franciszek Król",  "Nikola Wieczorek"};
    Names names{};
    std::copy(realClass.begin(), realClass.end(), names.begin());
    const QSize designed = window_->size();
    window_->resize(designed + grow);
    if (!grow.isEmpty())
        QTRY_VERIFY(window_->ConsoleScale() > 1.0);
    const SeatNameStyle style = firstNamesOnly ? SeatNameStyle::FirstNamesOnly : SeatNameStyle::Whole;
    window_->SetSeatNames(names, style);
    const auto forms = SeatNameForms(names, style);
    QStringList shown;
    int whole = 0;
    for (int seat = 0; seat < 24; ++seat) {
        const SeatNameStrip* strip = Strip(*window_, seat / 2 + 1);
        const QString text = strip->ShownName(seat % 2);
        const QStringList& own = forms[std::size_t(seat)];
        const bool cut = text.endsWith(QChar(0x2026));
        QVERIFY2(own.contains(text) || (cut && own.last().startsWith(text.chopped(1))), qPrintable(text));
        // A longer form is shown whenever it fits: a cut name means that nothing fitted.
        if (cut)
            QVERIFY2(QFontMetrics(strip->font()).horizontalAdvance(own.last()) >
                         QFontMetrics(strip->font()).horizontalAdvance(text),
                     qPrintable(text));
        whole += text == names[std::size_t(seat)];
        shown << text;
        QCOMPARE(Control(*window_, QStringLiteral("Key_S%1").arg(seat + 1))->toolTip(),
                 QStringLiteral("Student %1, %2").arg(seat + 1).arg(names[std::size_t(seat)]));
    }
    qInfo("%s", qPrintable(shown.join(QStringLiteral(" | "))));
    // The two Annas and the two Jans are told apart wherever their short forms are shown.
    for (const auto& [a, b] : {std::pair{0, 4}, std::pair{1, 12}})
        if (!shown[a].endsWith(QChar(0x2026)))
            QVERIFY2(shown[a] != shown[b], qPrintable(shown[a]));
    if (!firstNamesOnly) {
        static int wholeAtSmallerSize = -1;
        QVERIFY2(whole >= wholeAtSmallerSize, qPrintable(QString::number(whole)));
        wholeAtSmallerSize = whole;
    } else {
        QCOMPARE(whole, 0);
    }
}

void TestSeatNames::bandHidesNoLampNumberOrKey_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

// The band lies where the pair panel shows nothing: below its pictures, numbers and keys.
void TestSeatNames::bandHidesNoLampNumberOrKey() {
    QFETCH(qreal, scale);
    window_->resize(window_->size() + QSize(qRound(675 * (scale - 1)), qRound(450 * (scale - 1))));
    QTRY_COMPARE(window_->ConsoleScale(), scale);
    Names everyone;
    everyone.fill(QStringLiteral("Maximilian Alexander"));
    window_->SetSeatNames(everyone);
    for (int pair = 1; pair <= 12; ++pair) {
        const SeatNameStrip* strip = Strip(*window_, pair);
        const QRect band = InConsole(*window_, strip, strip->rect());
        QVERIFY(strip->isVisible());
        for (int student : {2 * pair - 1, 2 * pair}) {
            for (const QString& name : {QStringLiteral("U%1Icoact").arg(student), QStringLiteral("U%1Iconoact").arg(student)}) {
                const ConsolePicture* picture = PictureOf(*window_, name);
                QVERIFY2(!band.intersects(InConsole(*window_, picture->panel, picture->panel->ToWidget(picture->Rect()))),
                         qPrintable(name));
            }
            for (const QString& name : {QStringLiteral("S%1").arg(student), QStringLiteral("Key_S%1").arg(student)}) {
                const QWidget* control = Control(*window_, name);
                QVERIFY2(!band.intersects(InConsole(*window_, control, control->rect())), qPrintable(name));
            }
        }
        // Readable: at least the designed letter size, and the name's start is there.
        QVERIFY(strip->font().pixelSize() >= 8);
        QVERIFY(strip->ShownName(0).startsWith(QStringLiteral("Maxim")));
    }
}

void TestSeatNames::routeMonitorNamesItsStudents_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("under"); // the label or picture the pointer rests on
    QTest::addColumn<bool>("named");    // whether the class names the seats
    QTest::addColumn<QString>("tip");
    const QString five = QStringLiteral("Student 5, Eva");
    const QString six = QStringLiteral("Student 6, Farid Haddad-Bouzidi");
    QTest::newRow("teacher's student number") << "Panel9" << "Number_Student_for_speek_Teacher" << true << six;
    QTest::newRow("teacher's partner picture") << "Panel9" << "Uczen_2_z_pary_rozmowy_z_teacher" << true << five;
    QTest::newRow("recorded student picture") << "Panel10" << "Uczen_1_z_pary_rec" << true << six;
    QTest::newRow("recorded partner number") << "Panel10" << "Number_2_zpary_Student_for_speek_Rec" << true << five;
    QTest::newRow("no class, no tip") << "Panel9" << "Number_Student_for_speek_Teacher" << false << QString();
    QTest::newRow("no student there") << "Panel9" << "Arow_pary_Teatcher" << true << QString();
}

// Pair mode, student 6 talks with the teacher: the monitor shows students 5 and 6, and says their names.
void TestSeatNames::routeMonitorNamesItsStudents() {
    QFETCH(QString, panel);
    QFETCH(QString, under);
    QFETCH(bool, named);
    QFETCH(QString, tip);
    window_->SetSeatNames(named ? ClassNames() : Names{});
    window_->RenderState(Image({StudentFlag(6), StateFlag::PairMode, StateFlag::Mic}));
    auto* monitor = qobject_cast<ConsolePanel*>(Control(*window_, panel));
    const QRect place = window_->Picture(under) ? monitor->ToWidget(PictureOf(*window_, under)->Rect())
                                                : Control(*window_, under)->geometry();
    QCOMPARE(monitor->ToolTipAt(place.center()), tip);
    // The monitor's sentences name the students as the seats do.
    const QString said = qobject_cast<ConsolePanel*>(Control(*window_, "Panel7"))->SpokenLines().join(u'|');
    if (named)
        QVERIFY2(said.contains(QStringLiteral("6 (Farid Haddad-Bouzidi)")) &&
                     said.contains(QStringLiteral("5 (Eva)")),
                 qPrintable(said));
    else
        QVERIFY2(!said.contains(u'(') && said.contains(QStringLiteral("students 6 and 5")), qPrintable(said));
}

QTEST_MAIN(TestSeatNames)
#include "tst_seat_names.moc"
