// Why a port refused to open, in words a teacher can act on, and the sentence that says so for every port
// that refused for the same reason.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace sorvan {

enum class PortRefusal {
    NotPermitted, // the account may not use the device
    InUse,        // another program holds it (exclusive use, or a lock file)
};

// One port that refused; lockFile names the lock that blocks it, if one does.
struct RefusedPort {
    PortRefusal why;
    QString devicePath;
    QString lockFile;
};

// One sentence for each reason among ports, in the order the reasons first came, each naming all of its
// ports. Empty when ports is.
QStringList DescribeRefusals(const std::vector<RefusedPort>& ports);

} // namespace sorvan
