/*
 * Checks how the bytes of a class list become names on seats, and that a written list reads back
 * the same. The table-driven tests pass each row's bytes to ReadClassCsv and turn the returned
 * seat array into a map of the filled seats, so a row states just the names it expects. One table
 * covers line rules and the problems reported; the other covers encodings and header words, where
 * no problem may appear. The last test feeds bytes that are not text and expects no names at all.
 */
#include "lesson/ClassList.h"

#include <QtTest>

using namespace sorvan;

using Seats = QMap<int, QString>;            // seat -> name, for the seats that have one
using Problems = QList<QPair<int, QString>>; // line -> a word the reason holds

class TestClassCsv : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void writtenFileReadsBack();
    void schoolExports_data();
    void schoolExports();
    void bytesNoTextHas();
};

void TestClassCsv::read_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Seats>("seats");
    QTest::addColumn<Problems>("problems");

    QTest::newRow("comma, seat and name")
        << QByteArray("1,Anna\n2,Ben\n") << Seats{{1, "Anna"}, {2, "Ben"}} << Problems{};
    QTest::newRow("semicolon, header, CRLF") << QByteArray("Seat;Name\r\n3;Chloé\r\n24;Dariusz\r\n")
                                             << Seats{{3, "Chloé"}, {24, "Dariusz"}} << Problems{};
    QTest::newRow("names in seat order, header word")
        << QByteArray("Name\nAnna\nBen\n\nCarla\n") << Seats{{1, "Anna"}, {2, "Ben"}, {3, "Carla"}}
        << Problems{};
    // The first line is taken for a header only if it holds a known word; here Anna is already a
    // name and must not be lost.
    QTest::newRow("names in seat order, no header")
        << QByteArray("Anna\nBen\n") << Seats{{1, "Anna"}, {2, "Ben"}} << Problems{};
    QTest::newRow("quoted names with separators and quotes")
        << QByteArray("1;\"Smith; Anna\"\n2;\"Ben \"\"Benny\"\" Jones\"\n\"3\";Carla\n")
        << Seats{{1, "Smith; Anna"}, {2, "Ben \"Benny\" Jones"}, {3, "Carla"}} << Problems{};
    QTest::newRow("first and last name fields are joined")
        << QByteArray("Seat,First name,Last name\n1,Anna,Smith\n") << Seats{{1, "Anna Smith"}} << Problems{};
    QTest::newRow("byte-order mark and blank lines")
        << QByteArray("\xEF\xBB\xBF\n1;Anna\n   \n2;Ben\n") << Seats{{1, "Anna"}, {2, "Ben"}} << Problems{};
    QTest::newRow("a bad line is reported, the others kept")
        << QByteArray("Seat;Name\n1;Anna\nBen\n30;Carla\n2;Dora\n1;Eve\n") << Seats{{1, "Anna"}, {2, "Dora"}}
        << Problems{{3, "seat number"}, {4, "30"}, {6, "line 2"}};
    QTest::newRow("a quotation mark not closed")
        << QByteArray("1;\"Anna\n2;Ben\n") << Seats{{2, "Ben"}} << Problems{{1, "quotation"}};
    // The tab becomes one blank; the control byte and the space after it shrink to a single blank.
    QTest::newRow("control characters become blanks")
        << QByteArray("1;An\tna\x01 B\n") << Seats{{1, "An na B"}} << Problems{};

    QByteArray many;
    Seats first24;
    for (int i = 1; i <= 26; ++i) {
        many += "Student " + QByteArray::number(i) + "\n";
        if (i <= 24)
            first24[i] = QStringLiteral("Student %1").arg(i);
    }
    QTest::newRow("more than 24 names") << many << first24 << Problems{{25, "24"}, {26, "24"}};
    QTest::newRow("empty file") << QByteArray() << Seats{} << Problems{};
}

void TestClassCsv::read() {
    QFETCH(QByteArray, file);
    QFETCH(Seats, seats);
    QFETCH(Problems, problems);

    const ClassFileRead read = ReadClassCsv(file);
    Seats got;
    // Seats count from 1 and the array from 0, hence seat - 1.
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (!read.seats[std::size_t(seat - 1)].isEmpty())
            got[seat] = read.seats[std::size_t(seat - 1)];
    QCOMPARE(got, seats);
    QCOMPARE(read.names, int(seats.size()));
    // The sizes must match before the loop, which indexes read.problems by the expected count; a
    // mismatch returns here.
    QCOMPARE(read.problems.size(), std::size_t(problems.size()));
    for (qsizetype i = 0; i < problems.size(); ++i) {
        QCOMPARE(read.problems[std::size_t(i)].line, problems[i].first);
        // A reason needs to contain just the given word, so its wording can change without
        // breaking the rows.
        QVERIFY2(read.problems[std::size_t(i)].reason.contains(problems[i].second),
                 qPrintable(read.problems[std::size_t(i)].reason));
    }
}

void TestClassCsv::writtenFileReadsBack() {
    ClassList list;
    list.name = QStringLiteral("3/B");
    // The names hold both separators and quotation marks, so writing has to quote them. Indexes 0,
    // 4 and 23 are seats 1, 5 and 24, with gaps that must stay empty.
    list.seats[0] = QStringLiteral("Anna; \"Annie\" Smith");
    list.seats[4] = QStringLiteral("Łukasz, Jr.");
    list.seats[23] = QStringLiteral("Zoë");
    const ClassFileRead read = ReadClassCsv(WriteClassCsv(list));
    QVERIFY(read.problems.empty());
    QCOMPARE(read.seats, list.seats);
}

namespace {

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    // encode gives a deferred result that refers to the encoder; turning it into a QByteArray on
    // return does the work while the encoder still exists.
    return encoder.encode(text);
}

} // namespace

// Lists as spreadsheets and school systems write them: the seats, how the text was read, the columns
// left out. None of them has a line that cannot be taken.
void TestClassCsv::schoolExports_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Seats>("seats");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("leftOut");

    // The family name comes first here but last in the expected seats, so columns must be joined
    // by their meaning, not their order.
    const QString german = QStringLiteral(
        "Nachname;Vorname;Klasse\r\nM\u00fcller;J\u00f6rg;7b\r\n\u00d6zt\u00fcrk;Ay\u015fe;7b\r\n");
    const Seats germanSeats{{1, "J\u00f6rg M\u00fcller"}, {2, "Ay\u015fe \u00d6zt\u00fcrk"}};
    // The literal is split after \xE9 because the e that follows is a hex digit and would become
    // part of the escape. The bytes 84 and 93 are quotation marks in Windows-1252 but control
    // codes in Latin-1.
    QTest::newRow("Windows-1252, umlauts and accents")
        << QByteArray("Platz;Name\r\n1;J\xF6rg M\xFCller\r\n2;Chlo\xE9 Lef\xE8vre\r\n3;Ren\xE9"
                      "e \x84Nini\x93\r\n")
        << Seats{{1, "J\u00f6rg M\u00fcller"},
                 {2, "Chlo\u00e9 Lef\u00e8vre"},
                 {3, "Ren\u00e9e \u201eNini\u201c"}}
        << "Windows-1252" << QStringList{};
    QTest::newRow("a Windows-1252 line among UTF-8 ones")
        << QByteArray("1;Anna\n2;J\xF6rg\n3;Zo\xC3\xAB\n")
        << Seats{{1, "Anna"}, {2, "J\u00f6rg"}, {3, "Zo\u00eb"}} << "Windows-1252" << QStringList{};
    QTest::newRow("UTF-16 little-endian with its mark")
        << Utf16(german, QStringConverter::Utf16LE) << germanSeats << "UTF-16" << QStringList{"Klasse"};
    QTest::newRow("UTF-16 big-endian with its mark")
        << Utf16(german, QStringConverter::Utf16BE) << germanSeats << "UTF-16" << QStringList{"Klasse"};
    // UTF-8 is the expected case, so the reported encoding stays empty, with or without the mark.
    QTest::newRow("UTF-8 with its mark")
        << "\xEF\xBB\xBF" + german.toUtf8() << germanSeats << QString() << QStringList{"Klasse"};
    QTest::newRow("Nachname;Vorname;Klasse, quoted")
        << QByteArray("\"Nachname\";\"Vorname\";\"Klasse\"\n\"Kowalska\";\"Anna\";\"7b\"\n\"Nowak\";\"Ben\";"
                      "\"7b\"\n")
        << Seats{{1, "Anna Kowalska"}, {2, "Ben Nowak"}} << QString() << QStringList{"Klasse"};
    QTest::newRow("Vorname;Nachname") << QByteArray("Vorname;Nachname\nAnna;Kowalska\n")
                                      << Seats{{1, "Anna Kowalska"}} << QString() << QStringList{};
    // Name means the family name only because Vorname stands beside it; in the Platz;Name row it
    // is the whole name.
    QTest::newRow("Name;Vorname: the name is the family name")
        << QByteArray("Name;Vorname\nKowalska;Anna\n") << Seats{{1, "Anna Kowalska"}} << QString()
        << QStringList{};
    QTest::newRow("Nom;Pr\u00e9nom") << QByteArray("Nom;Pr\xC3\xA9nom\nLef\xC3\xA8vre;Chlo\xC3\xA9\n")
                                     << Seats{{1, "Chlo\u00e9 Lef\u00e8vre"}} << QString() << QStringList{};
    QTest::newRow("Nombre;Apellidos: the name is the first name")
        << QByteArray("Nombre;Apellidos\nLuc\xC3\xAD"
                      "a;Garc\xC3\xAD"
                      "a L\xC3\xB3pez\n")
        << Seats{{1, "Luc\u00eda Garc\u00eda L\u00f3pez"}} << QString() << QStringList{};
    QTest::newRow("Cognome;Nome, with a seat") << QByteArray("Posto;Cognome;Nome\n4;Rossi;Mario\n")
                                               << Seats{{4, "Mario Rossi"}} << QString() << QStringList{};
    QTest::newRow("Platz;Name") << QByteArray("Platz;Name\n2;Anna Kowalska\n") << Seats{{2, "Anna Kowalska"}}
                                << QString() << QStringList{};
    QTest::newRow("one name column") << QByteArray("Sch\xC3\xBCler\nAnna\nBen\n")
                                     << Seats{{1, "Anna"}, {2, "Ben"}} << QString() << QStringList{};
    // Given seat numbers win over line order: Smith comes first in the file but sits on 12.
    QTest::newRow("seat numbers out of order")
        << QByteArray("Nr.;Last name;First name\n12;Smith;Zoe\n3;Jones;Adam\n")
        << Seats{{3, "Adam Jones"}, {12, "Zoe Smith"}} << QString() << QStringList{};
    // Columns left out are listed by their header text, in file order.
    QTest::newRow("columns the import leaves out")
        << QByteArray("Seat,Name,Date of birth,Class,E-mail\n1,Anna,2012-04-01,7b,a@school\n")
        << Seats{{1, "Anna"}} << QString() << QStringList{"Date of birth", "Class", "E-mail"};
}

void TestClassCsv::schoolExports() {
    QFETCH(QByteArray, file);
    QFETCH(Seats, seats);
    QFETCH(QString, encoding);
    QFETCH(QStringList, leftOut);

    const ClassFileRead read = ReadClassCsv(file);
    Seats got;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (!read.seats[std::size_t(seat - 1)].isEmpty())
            got[seat] = read.seats[std::size_t(seat - 1)];
    QCOMPARE(got, seats);
    QVERIFY(read.problems.empty());
    QVERIFY(!read.notText);
    QCOMPARE(read.encoding, encoding);
    QCOMPARE(read.leftOut, leftOut);
}

void TestClassCsv::bytesNoTextHas() {
    // NUL bytes end a C string, so the sizes are given: 7 characters and 3 NULs make 10. The
    // second file is UTF-16 with its two-byte mark cut off, leaving a NUL after each character.
    // The third has the mark, but 5 bytes follow it, so the last two-byte unit is half missing.
    for (const QByteArray& file :
         {QByteArray("1;Anna\n\0\0\0", 10), Utf16("1;Anna\n", QStringConverter::Utf16LE).mid(2),
          QByteArray("\xFF\xFE"
                     "1\0;\0A",
                     7)}) {
        const ClassFileRead read = ReadClassCsv(file);
        QVERIFY2(read.notText, file.toHex().constData());
        // The first file starts with a readable line, yet Anna must not be taken: a file that is
        // not text gives no names, not some.
        QCOMPARE(read.names, 0);
    }
}

QTEST_GUILESS_MAIN(TestClassCsv)
#include "tst_classcsv.moc"
