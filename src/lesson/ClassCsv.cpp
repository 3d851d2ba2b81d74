/*
 * Turns the bytes of a class file into seats and names, and a class back into such bytes.
 * ReadClassCsv works in stages: Decode makes numbered lines, DetectSeparator picks one separator
 * for them all, SplitFields cuts each line into a row, and the first rows decide whether there is
 * a header and where seat and name stand. Only then are the rows placed, one by one. Line numbers
 * travel with the text from the first stage, so a problem can name the line of the file even after
 * blank lines were dropped. WriteClassCsv produces a form this reader takes back.
 */
#include "lesson/ClassList.h"

#include "lesson/WindowsCodePage.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace sorvan {

namespace {

struct Line {
    int number; // 1-based
    QString text;
};

// Lines end at "\n", "\r" or "\r\n"; the same for bytes and for text.
template <typename Text> std::vector<std::pair<int, Text>> SplitLines(const Text& text) {
    std::vector<std::pair<int, Text>> lines;
    int number = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != u'\n' && text.at(i) != u'\r')
            continue;
        lines.emplace_back(number++, text.mid(start, i - start));
        // "\r\n" is skipped as a pair; otherwise it would count as two lines and shift the numbers
        // of all that follow.
        if (i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

// When notText is set the lines may be empty or unusable, so the flag has to be looked at first.
struct DecodedText {
    std::vector<Line> lines;
    QString encoding; // how it was read, when not as UTF-8
    bool notText = false;
};

// UTF-16 when the file starts with its mark; otherwise each line as UTF-8 (a mark skipped), and a line
// that is not UTF-8 in Windows-1252, which spreadsheets on Windows write for all five of our languages.
DecodedText Decode(QByteArray bytes) {
    DecodedText decoded;
    // Has to come before the NUL test below: plain Latin letters in UTF-16 have a zero byte each.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        const QString text = utf16.decode(bytes);
        // A byte left over at the end is kept for a next call that never comes, not reported.
        decoded.notText = utf16.hasError() || bytes.size() % 2 != 0 || text.contains(QChar(0));
        decoded.encoding = QStringLiteral("UTF-16");
        for (auto& [number, line] : SplitLines(text))
            decoded.lines.push_back({number, std::move(line)});
        return decoded;
    }
    if (bytes.contains('\0')) {
        decoded.notText = true;
        return decoded;
    }
    // Taken off before the lines are split, so that a first line falling back to Windows-1252 does
    // not begin with the mark's three bytes.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    for (const auto& [number, line] : SplitLines(bytes)) {
        // A new decoder for each line keeps one line's error from condemning the next. "Jürgen"
        // with ü as the single byte FC is invalid UTF-8, so that line alone is decoded again as
        // Windows-1252, while the encoding reported is for the whole file.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(line);
        if (utf8.hasError()) {
            text = DecodeWindows1252(line);
            decoded.encoding = QStringLiteral("Windows-1252");
        }
        decoded.lines.push_back({number, std::move(text)});
    }
    return decoded;
}

// The separator the file uses: the most frequent of ';', ',' and tab outside quotes, in its first lines.
char DetectSeparator(const std::vector<Line>& lines) {
    const std::array<char, 3> candidates{';', ',', '\t'};
    // A doubled quote inside a quoted field toggles twice and so changes nothing. Each line starts
    // unquoted, so an unclosed quote hides separators on its own line only.
    std::array<int, 3> counts{};
    int looked = 0;
    for (const Line& line : lines) {
        if (line.text.trimmed().isEmpty())
            continue;
        bool quoted = false;
        for (QChar c : line.text) {
            if (c == u'"')
                quoted = !quoted;
            for (std::size_t k = 0; k < candidates.size(); ++k)
                if (!quoted && c == QLatin1Char(candidates[k]))
                    ++counts[k];
        }
        if (++looked == 5)
            break;
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    // On a tie max_element returns the first candidate, so ';' beats ',' and ',' beats tab:
    // "1;Smith, Anna" counts one of each and is split at ';'. A file with none of them, such as
    // one name a line, gets ',' and each line stays a single field.
    return *most == 0 ? ',' : candidates[std::size_t(most - counts.begin())];
}

// Splits one line, so a quoted field cannot run on into the next. Returns nothing when a quote is
// still open at the end; otherwise there is at least one field, even for empty text, which callers
// taking the first field rely on. With ';', the text "Jo ""J"" Lee";3 gives the fields Jo "J" Lee
// and 3.
std::optional<QStringList> SplitFields(const QString& text, QChar separator) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields << field;
    return fields;
}

// The whole field must be a number: " 07 " gives 7, while "7b", an empty field or a number too
// large for int give nothing. The range of seats is checked by the caller.
std::optional<int> SeatNumber(const QString& field) {
    bool ok = false;
    const int seat = field.trimmed().toInt(&ok);
    return ok ? std::optional<int>(seat) : std::nullopt;
}

// Fields that are blank once cleaned are skipped, so an empty first or family name leaves no stray
// blank.
QString JoinName(const QStringList& fields) {
    QStringList parts;
    for (const QString& f : fields)
        if (!CleanStudentName(f).isEmpty())
            parts << CleanStudentName(f);
    return parts.join(u' ');
}

// What a header names a column, in the five languages. "Name" (Nom, Nombre, Nome) is the whole name on
// its own, the family name beside a first-name column, the first name beside a family-name column.
enum class Column : std::int8_t { Seat, Name, First, Last, Other };

// Nothing means an unknown word. Column::Other means a known header word whose column is not
// taken, which still helps to recognise a header line.
std::optional<Column> ColumnOfHeader(const QString& field) {
    struct Word {
        const char16_t* word;
        Column column;
    };
    static constexpr Word Words[] = {
        {u"seat", Column::Seat},
        {u"place", Column::Seat},
        {u"nr", Column::Seat},
        {u"no", Column::Seat},
        {u"number", Column::Seat},
        {u"#", Column::Seat},
        {u"platz", Column::Seat},
        {u"sitz", Column::Seat},
        {u"sitzplatz", Column::Seat},
        {u"nummer", Column::Seat},
        {u"numéro", Column::Seat},
        {u"n°", Column::Seat},
        {u"puesto", Column::Seat},
        {u"asiento", Column::Seat},
        {u"número", Column::Seat},
        {u"posto", Column::Seat},
        {u"numero", Column::Seat},
        {u"name", Column::Name},
        {u"names", Column::Name},
        {u"student", Column::Name},
        {u"students", Column::Name},
        {u"pupil", Column::Name},
        {u"full name", Column::Name},
        {u"schüler", Column::Name},
        {u"schülerin", Column::Name},
        {u"nom", Column::Name},
        {u"élève", Column::Name},
        {u"nombre", Column::Name},
        {u"alumno", Column::Name},
        {u"alumna", Column::Name},
        {u"nome", Column::Name},
        {u"alunno", Column::Name},
        {u"first name", Column::First},
        {u"given name", Column::First},
        {u"forename", Column::First},
        {u"vorname", Column::First},
        {u"prénom", Column::First},
        {u"last name", Column::Last},
        {u"surname", Column::Last},
        {u"family name", Column::Last},
        {u"nachname", Column::Last},
        {u"familienname", Column::Last},
        {u"nom de famille", Column::Last},
        {u"apellido", Column::Last},
        {u"apellidos", Column::Last},
        {u"cognome", Column::Last},
        {u"class", Column::Other},
        {u"klasse", Column::Other},
        {u"classe", Column::Other},
        {u"clase", Column::Other},
        {u"group", Column::Other},
        {u"gruppe", Column::Other},
        {u"groupe", Column::Other},
        {u"grupo", Column::Other},
        {u"gruppo", Column::Other},
    };
    // New words in the table must be lower case, with single blanks and no '.' or ':' at the end,
    // since the key is brought to that form: " Nr.: " becomes "nr".
    QString key = field.simplified().toLower();
    while (key.endsWith(u'.') || key.endsWith(u':'))
        key.chop(1);
    for (const Word& w : Words)
        if (key == QStringView(w.word))
            return w.column;
    return std::nullopt;
}

// Which fields of a line hold what, as a header line names them.
struct HeaderColumns {
    std::optional<qsizetype> seat;
    std::optional<qsizetype> first; // or the whole name
    std::optional<qsizetype> last;
    QStringList leftOut; // the header's texts of the columns not taken
};

// Nothing when the header names no name column.
std::optional<HeaderColumns> ReadHeader(const QStringList& header) {
    std::optional<qsizetype> seat, name, first, last;
    for (qsizetype i = 0; i < header.size(); ++i) {
        std::optional<qsizetype>* slot = nullptr;
        switch (ColumnOfHeader(header[i]).value_or(Column::Other)) {
        case Column::Seat:
            slot = &seat;
            break;
        case Column::Name:
            slot = &name;
            break;
        case Column::First:
            slot = &first;
            break;
        case Column::Last:
            slot = &last;
            break;
        case Column::Other:
            break;
        }
        // The first column of a kind wins; a second one ends up in leftOut.
        if (slot && !*slot)
            *slot = i;
    }
    // For "Name;Vorname" name is 0 and first is 1, so last becomes 0 and the row "Smith;Anna"
    // reads as "Anna Smith". When first and last are both named, a name column beside them is left
    // out.
    if (first && !last && name)
        last = name; // "Name;Vorname", "Nom;Prénom"
    else if (last && !first && name)
        first = name; // "Nombre;Apellidos", "Nome;Cognome"
    else if (!first && !last)
        first = name;
    if (!first && !last)
        return std::nullopt;
    HeaderColumns columns{seat, first, last, {}};
    // An empty optional is unequal to every index, so a column the header lacks excludes nothing
    // here.
    for (qsizetype i = 0; i < header.size(); ++i)
        if (i != seat && i != first && i != last && !header[i].trimmed().isEmpty())
            columns.leftOut << header[i].simplified();
    return columns;
}

// The first and the family name as the five languages write them in a class: first name first.
QString NameOf(const QStringList& fields, const HeaderColumns& columns) {
    const auto field = [&](std::optional<qsizetype> i) {
        // A row may be shorter than the header; the missing field then counts as empty.
        return i && *i < fields.size() ? fields[*i] : QString();
    };
    return JoinName({field(columns.first), field(columns.last)});
}

} // namespace

// Control characters become blanks rather than vanish, so "Anna\tMaria" stays two words;
// simplified() then trims the ends and shrinks runs of blanks to one.
QString CleanStudentName(const QString& name) {
    QString clean = name;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u' ';
    return clean.simplified();
}

ClassFileRead ReadClassCsv(const QByteArray& bytes) {
    ClassFileRead read;
    const DecodedText decoded = Decode(bytes);
    read.encoding = decoded.encoding;
    read.notText = decoded.notText;
    if (read.notText)
        return read;
    const QChar separator = QLatin1Char(DetectSeparator(decoded.lines));

    struct Row {
        int line;
        QStringList fields;
    };
    std::vector<Row> rows;
    for (const Line& line : decoded.lines) {
        if (line.text.trimmed().isEmpty())
            continue;
        const auto fields = SplitFields(line.text, separator);
        if (!fields) {
            read.problems.push_back(
                {line.number, QCoreApplication::translate("ClassCsv", "a quotation mark is not closed")});
            continue;
        }
        rows.push_back({line.number, *fields});
    }
    if (rows.empty())
        return read;

    // A first line without a seat number is a header when the lines after it have seat numbers, or when
    // it names its columns with the words a header uses.
    const auto numbered = [](const Row& row) { return SeatNumber(row.fields.first()).has_value(); };
    const QStringList& top = rows.front().fields;
    const bool restNumbered = rows.size() > 1 && numbered(rows[1]);
    const bool headerWords =
        std::any_of(top.begin(), top.end(), [](const QString& f) { return ColumnOfHeader(f).has_value(); });
    // "Anna" followed by "Ben" is no header, so both are students. "Liste;7b" followed by "1;Anna"
    // is one because of the number below it, though no word is known; ReadHeader then returns
    // nothing and the columns are found by position.
    const bool header = !numbered(rows.front()) && (restNumbered || headerWords);
    const std::size_t first = header ? 1 : 0;
    std::optional<HeaderColumns> columns = header ? ReadHeader(top) : std::nullopt;
    if (columns)
        read.leftOut = columns->leftOut;
    // Without named columns: a seat number first and the name after it, or one name a line.
    const bool seatMode = columns ? columns->seat.has_value() : first < rows.size() && numbered(rows[first]);
    // With first and last unset, the loop below joins every field but the seat into the name.
    if (!columns)
        columns = HeaderColumns{seatMode ? std::optional<qsizetype>(0) : std::nullopt, {}, {}, {}};

    // The line that took each seat; 0 means free, which works because line numbers start at 1.
    std::array<int, SeatCount> seatLine{};
    int nextSeat = 1;
    for (std::size_t r = first; r < rows.size(); ++r) {
        const Row& row = rows[r];
        QStringList nameFields = row.fields;
        if (columns->seat && *columns->seat < nameFields.size())
            nameFields.removeAt(*columns->seat);
        const QString name =
            columns->first || columns->last ? NameOf(row.fields, *columns) : JoinName(nameFields);
        int seat = 0;
        if (seatMode) {
            const auto number =
                *columns->seat < row.fields.size() ? SeatNumber(row.fields[*columns->seat]) : std::nullopt;
            if (!number) {
                read.problems.push_back(
                    {row.line, QCoreApplication::translate("ClassCsv", "the line has no seat number")});
                continue;
            }
            seat = *number;
            // Checked before seat - 1 is used as an index. The message spells out the 24, so it
            // has to change together with SeatCount.
            if (seat < 1 || seat > SeatCount) {
                read.problems.push_back(
                    {row.line,
                     QCoreApplication::translate("ClassCsv", "seat %1 is not between 1 and 24").arg(seat)});
                continue;
            }
        } else {
            // Counts rows, not names: a row such as ";;" uses up a seat and leaves it empty, while
            // a blank line was dropped earlier and uses none.
            seat = nextSeat++;
            if (seat > SeatCount) {
                read.problems.push_back(
                    {row.line, QCoreApplication::translate("ClassCsv", "the class has only 24 seats")});
                continue;
            }
        }
        auto& taken = seatLine[std::size_t(seat - 1)];
        if (taken) {
            read.problems.push_back(
                {row.line, QCoreApplication::translate("ClassCsv", "seat %1 was given already on line %2")
                               .arg(seat)
                               .arg(taken)});
            continue;
        }
        taken = row.line;
        read.seats[std::size_t(seat - 1)] = name;
        if (!name.isEmpty())
            ++read.names;
    }
    return read;
}

// Seats without a name are omitted and come back empty, since each line carries its seat number.
// The name of the class is not written.
QByteArray WriteClassCsv(const ClassList& list) {
    const auto quoted = [](const QString& field) {
        // Commas are quoted too, because DetectSeparator counts those outside quotes: several
        // names with two commas each would outnumber the one ';' a line. Tabs and line breaks need
        // no test, as CleanStudentName has already turned them into blanks.
        if (!field.contains(u';') && !field.contains(u'"') && !field.contains(u','))
            return field;
        return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    // ReadHeader knows both words, so reading this back finds the seat in column 0 and the whole
    // name in column 1.
    QString text = QStringLiteral("Seat;Name\n");
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const QString name = CleanStudentName(list.seats[std::size_t(seat - 1)]);
        if (!name.isEmpty())
            text += QString::number(seat) + u';' + quoted(name) + u'\n';
    }
    return text.toUtf8();
}

} // namespace sorvan
