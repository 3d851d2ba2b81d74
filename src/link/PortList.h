// The machine's serial ports as list entries "port name - description", in the order the search tries them.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace sorvan {

// What kind of port a device is. The search never tries a Bluetooth port: opening one starts a wireless
// connection attempt that can take many seconds, and the unit is never behind one.
enum class PortKind { Serial, Bluetooth };

// One port as a source yields it: the device's name (an eight-character prefix such as "\Device\" and
// then the description), the port name as stored, possibly followed by NUL bytes, and its kind.
struct PortPair {
    std::string deviceName;
    std::string portData;
    PortKind kind = PortKind::Serial;
};

// One entry of the list: the text the windows show, and what it stands for.
struct PortEntry {
    QString text; // "port - description", or the port name alone
    QString port; // the port name, as opened
    PortKind kind = PortKind::Serial;
};

// Where the pairs come from. No list at all means the ports could not be listed; a source whose reading
// breaks off part way yields the pairs it read before.
class PortPairSource {
public:
    virtual ~PortPairSource() = default;
    virtual std::optional<std::vector<PortPair>> Pairs() const = 0;
};

// Forms, sorts and cleans the entries. Four-character names sort with a blank before their last
// character, so COM1 to COM9 come before COM10; the blank is taken out again after sorting. An entry
// with no port name or shorter than four characters is skipped, and the others are kept.
std::optional<std::vector<PortEntry>> BuildPortEntries(const std::optional<std::vector<PortPair>>& pairs);

// The entries' texts, as the windows list them.
std::optional<QStringList> BuildPortList(const std::optional<std::vector<PortPair>>& pairs);

// The port name of an entry's text (as a teacher may type or pick it): the text before its first
// separator, or the whole text.
QString PortNameOfEntry(const QString& entry);

} // namespace sorvan
