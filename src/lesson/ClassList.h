// A class: a name, and for each of the 24 seats a student's name or none.
#pragma once

#include <QByteArray>
#include <QString>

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
};

// Reads a class list as schools export them: UTF-8 (a byte-order mark is skipped), fields separated by
// commas, semicolons or tabs (whichever the file uses), "quoted" fields with "" for a quote, an optional
// header line, blank lines ignored. Either a seat number and a name on each line, or one name a line in
// seat order. Further fields of a line are joined to the name with a blank ("1;Anna;Smith").
ClassFileRead ReadClassCsv(const QByteArray& bytes);

// The class as the same format writes it: a header, then "seat;name" for every seat with a name.
QByteArray WriteClassCsv(const ClassList& list);

// A student name as shown: control characters become blanks, blanks at the ends go.
QString CleanStudentName(const QString& name);

} // namespace sorvan
