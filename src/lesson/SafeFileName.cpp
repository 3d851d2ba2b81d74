/*
 * Escapes titles into file names, reverses that, and sorts names so that digits count by value.
 * Escaping works on UTF-8 bytes and covers '%' itself, which is what lets the decoding return the
 * same title. Both directions must be given the same suffix.
 */
#include "lesson/SafeFileName.h"

#include <QByteArray>

#include <algorithm>

namespace sorvan {

QString FileNameOfTitle(const QString& title, const QString& suffix) {
    QByteArray file;
    const QByteArray utf8 = title.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Bytes from 0x80 up are parts of longer UTF-8 characters and pass unchanged. A dot is
        // escaped at the start alone: ".a" becomes "%2Ea", "a.b" stays. A tab becomes "%09",
        // padded to two digits.
        const bool keep = c >= 0x80 || (c >= 0x20 && c != 0x7F && c != '/' && c != '\\' && c != '%' &&
                                        !(i == 0 && c == '.'));
        if (keep)
            file += char(c);
        else
            file += '%' + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    }
    return QString::fromUtf8(file) + suffix;
}

QString TitleOfFileName(const QString& fileName, const QString& suffix) {
    // The suffix is matched with its case; a name without it is decoded whole.
    const QString stem = fileName.endsWith(suffix) ? fileName.chopped(suffix.size()) : fileName;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(stem.toUtf8()));
}

} // namespace sorvan

namespace sorvan {

namespace {

// A run of digits without its leading zeros ("007" is "7").
QStringView Number(const QString& s, qsizetype& at) {
    const qsizetype begin = at;
    while (at < s.size() && s[at].isDigit())
        ++at;
    QStringView digits = QStringView(s).mid(begin, at - begin);
    // The last digit stays, so "000" becomes "0" and not an empty run.
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    return digits;
}

// Compares runs of digits by value and the text between them without regard to case.
bool NaturalLess(const QString& a, const QString& b) {
    // Two positions are needed because equal numbers can differ in length, as "007" and "7" do.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // Without leading zeros the longer run is the larger number, so 10 follows 9. Nothing
            // is converted to an integer, so long runs cannot overflow.
            const QStringView na = Number(a, i), nb = Number(b, j);
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (const int c = na.compare(nb); c != 0)
                return c < 0;
            continue;
        }
        if (const int c = QString::localeAwareCompare(a.mid(i, 1).toCaseFolded(), b.mid(j, 1).toCaseFolded()))
            return c < 0;
        ++i;
        ++j;
    }
    // At least one name is used up here, and the one with less left comes first: "Class" before
    // "Class 1".
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    // Names equal so far, such as "Class 7" and "class 07", still get a fixed order.
    return a < b;
}

} // namespace

void SortNaturally(QStringList& names) {
    std::sort(names.begin(), names.end(), NaturalLess);
}

} // namespace sorvan
