#include "console/SeatNameForms.h"

#include <algorithm>

namespace sorvan {

namespace {

// A name as the teacher typed or imported it: the first word is the first name, the last word the last
// name ("Anna Maria Kowalska" is Anna K.); a single word has no shorter form.
struct NameParts {
    QString first;
    QString last;
};

NameParts PartsOf(const QString& name) {
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return {name, {}};
    return {words.first(), words.last()};
}

qsizetype CommonPrefixLength(const QString& a, const QString& b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a.at(n).toCaseFolded() == b.at(n).toCaseFolded())
        ++n;
    return n;
}

} // namespace

std::array<QStringList, 24> SeatNameForms(const std::array<QString, 24>& names, SeatNameStyle style) {
    std::array<NameParts, 24> parts;
    for (std::size_t seat = 0; seat < names.size(); ++seat)
        parts[seat] = PartsOf(names[seat]);
    std::array<QStringList, 24> forms;
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        const QString& name = names[seat];
        if (name.isEmpty())
            continue;
        const NameParts& own = parts[seat];
        if (own.last.isEmpty()) {
            forms[seat] = {name};
            continue;
        }
        // As many letters of the last name as no other student of the same first name shares.
        qsizetype letters = 1;
        bool firstNameShared = false;
        for (std::size_t other = 0; other < names.size(); ++other) {
            if (other == seat || names[other].isEmpty() ||
                parts[other].first.compare(own.first, Qt::CaseInsensitive) != 0)
                continue;
            firstNameShared = true;
            letters = std::max(letters, CommonPrefixLength(own.last, parts[other].last) + 1);
        }
        const QString initials = letters >= own.last.size()
                                     ? own.first + u' ' + own.last
                                     : own.first + u' ' + own.last.left(letters) + u'.';
        QStringList list;
        if (style == SeatNameStyle::Whole)
            list << name;
        if (style == SeatNameStyle::Whole || firstNameShared)
            list << initials;
        list << own.first;
        list.removeDuplicates();
        forms[seat] = list;
    }
    return forms;
}

} // namespace sorvan
