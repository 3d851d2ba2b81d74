#include "link/PortList.h"

#include "link/LinkTypes.h"
#include "link/PortName.h"

#include <algorithm>

namespace sorvan {

namespace {

constexpr std::size_t DevicePrefixLength = 8; // "\Device\"
const QString Separator = QString::fromLatin1(PortDescSeparator.data(), qsizetype(PortDescSeparator.size()));

// Names and descriptions are bytes; they become text without loss (see PortName.h).
QString TextOf(const std::string& bytes) {
    return PortNameFromBytes(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

// A stored C string ends at its first NUL.
QString PortNameOf(const std::string& data) {
    return TextOf(data.substr(0, data.find('\0')));
}

} // namespace

std::optional<std::vector<PortEntry>> BuildPortEntries(const std::optional<std::vector<PortPair>>& pairs) {
    if (!pairs)
        return std::nullopt;
    struct Entry {
        QString text;
        bool blankInserted;
        PortEntry entry;
    };
    std::vector<Entry> entries;
    for (const auto& pair : *pairs) {
        const QString port = PortNameOf(pair.portData);
        Entry entry{port, false, {{}, port, pair.kind}};
        if (entry.text.isEmpty())
            continue;
        if (entry.text.size() == 4) {
            entry.text.insert(3, QLatin1Char(' '));
            entry.blankInserted = true;
        }
        if (pair.deviceName.size() > DevicePrefixLength)
            entry.text += Separator + TextOf(pair.deviceName.substr(DevicePrefixLength));
        if (entry.text.size() < 4)
            continue;
        entries.push_back(std::move(entry));
    }
    // Case-insensitive, with a blank before digits and digits before letters; equal entries keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    // Only the sorting blank goes again: a three-character name keeps the blank of its separator.
    std::vector<PortEntry> list;
    for (auto& entry : entries) {
        if (entry.blankInserted)
            entry.text.remove(3, 1);
        entry.entry.text = std::move(entry.text);
        list.push_back(std::move(entry.entry));
    }
    return list;
}

std::optional<QStringList> BuildPortList(const std::optional<std::vector<PortPair>>& pairs) {
    const auto entries = BuildPortEntries(pairs);
    if (!entries)
        return std::nullopt;
    QStringList texts;
    for (const PortEntry& entry : *entries)
        texts << entry.text;
    return texts;
}

QString PortNameOfEntry(const QString& entry) {
    const auto at = entry.indexOf(Separator);
    return at < 0 ? entry : entry.left(at);
}

} // namespace sorvan
