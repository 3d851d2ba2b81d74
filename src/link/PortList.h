// The machine's serial ports as list entries "port name - description", in the order the search tries them.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace sorvan {

// One port as a source yields it: the device's name (an eight-character prefix such as "\Device\" and
// then the description) and the port name as stored, possibly followed by NUL bytes.
struct PortPair {
    std::string deviceName;
    std::string portData;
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
std::optional<QStringList> BuildPortList(const std::optional<std::vector<PortPair>>& pairs);

// The port name of a list entry: the text before its first separator, or the whole entry.
QString PortNameOfEntry(const QString& entry);

} // namespace sorvan
