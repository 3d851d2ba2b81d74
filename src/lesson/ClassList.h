// A class: a name, and for each of the 24 seats a student's name or none.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace sorvan {

inline constexpr int SeatCount = 24;

struct ClassList {
    QString name;
    std::array<QString, SeatCount> seats; // seat 1 at index 0; empty: no name

    bool operator==(const ClassList&) const = default;
};

// A line of a file that could not be taken, and why (a translated text).
struct ClassFileProblem {
    int line; // 1-based
    QString reason;

    bool operator==(const ClassFileProblem&) const = default;
};

// What was read from a class file: the seats, every line that could not be taken, and how many names
// were taken. A bad line loses nothing else.
struct ClassFileRead {
    std::array<QString, SeatCount> seats;
    std::vector<ClassFileProblem> problems;
    int names = 0;
    QString encoding;     // how the text was read when it was not UTF-8: "Windows-1252" or "UTF-16"
    QStringList leftOut;  // the header's names of the columns not taken (a class, a date of birth)
    bool notText = false; // bytes no text has: whatever this is, it is no class list
};

// Reads a class list as schools export them: UTF-8 (a byte-order mark is skipped), a line that is not
// UTF-8 as Windows-1252, UTF-16 with its mark; fields separated by commas, semicolons or tabs (whichever the
// file uses), "quoted" fields with "" for a quote, blank lines ignored. A header line that names its
// columns (seat, name, first and family name, in the five languages) says where the seat and the name
// are: first and family name are joined first name first, and the other columns are left out. Without
// one, either a seat number and a name on each line, or one name a line in seat order; further fields of
// a line are then joined to the name with a blank ("1;Anna;Smith").
ClassFileRead ReadClassCsv(const QByteArray& bytes);

// The class as the same format writes it: a header, then "seat;name" for every seat with a name.
QByteArray WriteClassCsv(const ClassList& list);

// A student name as shown: control characters become blanks, blanks at the ends go.
QString CleanStudentName(const QString& name);

} // namespace sorvan
