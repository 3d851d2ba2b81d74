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
    QTest::newRow("non-UTF-8 bytes cost their own line only")
        << QByteArray("1;Anna\n2;J\xF6rg\n3;Carla\n") << Seats{{1, "Anna"}, {3, "Carla"}}
        << Problems{{2, "UTF-8"}};
    QTest::newRow("a quotation mark not closed")
        << QByteArray("1;\"Anna\n2;Ben\n") << Seats{{2, "Ben"}} << Problems{{1, "quotation"}};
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
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (!read.seats[std::size_t(seat - 1)].isEmpty())
            got[seat] = read.seats[std::size_t(seat - 1)];
    QCOMPARE(got, seats);
    QCOMPARE(read.names, int(seats.size()));
    QCOMPARE(read.problems.size(), std::size_t(problems.size()));
    for (qsizetype i = 0; i < problems.size(); ++i) {
        QCOMPARE(read.problems[std::size_t(i)].line, problems[i].first);
        QVERIFY2(read.problems[std::size_t(i)].reason.contains(problems[i].second),
                 qPrintable(read.problems[std::size_t(i)].reason));
    }
}

void TestClassCsv::writtenFileReadsBack() {
    ClassList list;
    list.name = QStringLiteral("3/B");
    list.seats[0] = QStringLiteral("Anna; \"Annie\" Smith");
    list.seats[4] = QStringLiteral("Łukasz, Jr.");
    list.seats[23] = QStringLiteral("Zoë");
    const ClassFileRead read = ReadClassCsv(WriteClassCsv(list));
    QVERIFY(read.problems.empty());
    QCOMPARE(read.seats, list.seats);
}

QTEST_GUILESS_MAIN(TestClassCsv)
#include "tst_classcsv.moc"
