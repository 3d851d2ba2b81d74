#include "lesson/ClassList.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace sorvan {

namespace {

struct Line {
    int number;
    QByteArray bytes;
};

std::vector<Line> SplitLines(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    std::vector<Line> lines;
    int number = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.push_back({number++, bytes.mid(start, i - start)});
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

// The separator the file uses: the most frequent of ';', ',' and tab outside quotes, in its first lines.
char DetectSeparator(const std::vector<QString>& texts) {
    const std::array<char, 3> candidates{';', ',', '\t'};
    std::array<int, 3> counts{};
    int looked = 0;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        bool quoted = false;
        for (QChar c : text) {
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
    return *most == 0 ? ',' : candidates[std::size_t(most - counts.begin())];
}

// The fields of one line; nothing when a quoted field is not closed.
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

std::optional<int> SeatNumber(const QString& field) {
    bool ok = false;
    const int seat = field.trimmed().toInt(&ok);
    return ok ? std::optional<int>(seat) : std::nullopt;
}

QString JoinName(const QStringList& fields) {
    QStringList parts;
    for (const QString& f : fields)
        if (!CleanStudentName(f).isEmpty())
            parts << CleanStudentName(f);
    return parts.join(u' ');
}

bool IsHeaderWord(const QString& field) {
    static const QStringList words{
        QStringLiteral("seat"),       QStringLiteral("place"),     QStringLiteral("nr"),
        QStringLiteral("no"),         QStringLiteral("no."),       QStringLiteral("number"),
        QStringLiteral("#"),          QStringLiteral("name"),      QStringLiteral("names"),
        QStringLiteral("student"),    QStringLiteral("students"),  QStringLiteral("pupil"),
        QStringLiteral("first name"), QStringLiteral("last name"), QStringLiteral("surname"),
        QStringLiteral("platz"),      QStringLiteral("sitz"),      QStringLiteral("nummer"),
        QStringLiteral("schüler"),    QStringLiteral("nom"),       QStringLiteral("prénom"),
        QStringLiteral("élève"),      QStringLiteral("asiento"),   QStringLiteral("nombre"),
        QStringLiteral("alumno"),     QStringLiteral("posto"),     QStringLiteral("nome"),
        QStringLiteral("alunno"),     QStringLiteral("cognome"),
    };
    return words.contains(field.trimmed().toLower());
}

} // namespace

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
    const std::vector<Line> lines = SplitLines(bytes);

    // Decode each line on its own, so that bytes that are not UTF-8 cost only their own line.
    std::vector<std::optional<QString>> texts;
    std::vector<QString> decoded;
    for (const Line& line : lines) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(line.bytes);
        if (utf8.hasError()) {
            texts.emplace_back(std::nullopt);
        } else {
            decoded.push_back(text);
            texts.emplace_back(std::move(text));
        }
    }
    const QChar separator = QLatin1Char(DetectSeparator(decoded));

    struct Row {
        int line;
        QStringList fields;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = lines[i].number;
        if (!texts[i]) {
            read.problems.push_back({number, QCoreApplication::translate("ClassCsv", "the text is not UTF-8")});
            continue;
        }
        if (texts[i]->trimmed().isEmpty())
            continue;
        const auto fields = SplitFields(*texts[i], separator);
        if (!fields) {
            read.problems.push_back({number, QCoreApplication::translate("ClassCsv", "a quotation mark is not closed")});
            continue;
        }
        rows.push_back({number, *fields});
    }
    if (rows.empty())
        return read;

    // A first line without a seat number is a header when the lines after it have seat numbers, or when
    // it holds only the words a header uses.
    const auto numbered = [](const Row& row) { return SeatNumber(row.fields.first()).has_value(); };
    const bool firstNumbered = numbered(rows.front());
    const bool restNumbered = rows.size() > 1 && numbered(rows[1]);
    const bool headerWords =
        std::all_of(rows.front().fields.begin(), rows.front().fields.end(),
                    [](const QString& f) { return f.trimmed().isEmpty() || IsHeaderWord(f); });
    const bool header = !firstNumbered && (restNumbered || headerWords);
    const std::size_t first = header ? 1 : 0;
    const bool seatMode = first < rows.size() && numbered(rows[first]);

    std::array<int, SeatCount> seatLine{};
    int nextSeat = 1;
    for (std::size_t r = first; r < rows.size(); ++r) {
        const Row& row = rows[r];
        int seat = 0;
        QString name;
        if (seatMode) {
            const auto number = SeatNumber(row.fields.first());
            if (!number) {
                read.problems.push_back({row.line, QCoreApplication::translate("ClassCsv", "the line has no seat number")});
                continue;
            }
            seat = *number;
            name = JoinName(row.fields.mid(1));
            if (seat < 1 || seat > SeatCount) {
                read.problems.push_back({row.line, QCoreApplication::translate("ClassCsv", "seat %1 is not between 1 and 24").arg(seat)});
                continue;
            }
        } else {
            seat = nextSeat++;
            name = JoinName(row.fields);
            if (seat > SeatCount) {
                read.problems.push_back({row.line, QCoreApplication::translate("ClassCsv", "the class has only 24 seats")});
                continue;
            }
        }
        auto& taken = seatLine[std::size_t(seat - 1)];
        if (taken) {
            read.problems.push_back(
                {row.line, QCoreApplication::translate("ClassCsv", "seat %1 was given already on line %2").arg(seat).arg(taken)});
            continue;
        }
        taken = row.line;
        read.seats[std::size_t(seat - 1)] = name;
        if (!name.isEmpty())
            ++read.names;
    }
    return read;
}

QByteArray WriteClassCsv(const ClassList& list) {
    const auto quoted = [](const QString& field) {
        if (!field.contains(u';') && !field.contains(u'"') && !field.contains(u','))
            return field;
        return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    QString text = QStringLiteral("Seat;Name\n");
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const QString name = CleanStudentName(list.seats[std::size_t(seat - 1)]);
        if (!name.isEmpty())
            text += QString::number(seat) + u';' + quoted(name) + u'\n';
    }
    return text.toUtf8();
}

} // namespace sorvan
