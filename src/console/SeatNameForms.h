// The shorter ways a student's name can stand under a seat that is too narrow for it, longest first: the
// whole name, the first name with the initial of the last ("Anna K."), the first name alone. Two students
// whose short forms would read the same keep one more letter each ("Anna Ko.", "Anna Kw."), so that a
// shortened name still tells the teacher who sits there.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace sorvan {

enum class SeatNameStyle {
    Whole,          // the whole name when it fits, shortened only as far as it must be
    FirstNamesOnly, // the first name, with as much of the last as tells two alike apart
};

// For each seat, its forms longest first (empty for an empty seat). The band shows the first form that
// fits and, when none does, the last one cut short with "…".
std::array<QStringList, 24> SeatNameForms(const std::array<QString, 24>& names, SeatNameStyle style);

} // namespace sorvan
