// Why a port refused to open, in words a teacher can act on: for the port the console works on, one
// sentence for the veil; for the other ports of a search, one sentence for every port that refused for
// the same reason (the port dialog's log).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace sorvan {

enum class PortRefusal {
    NotThere,     // no device at the path (an adapter pulled out)
    NotPermitted, // the account may not use the device
    InUse,        // another program holds it (exclusive use, or a lock file)
};

// How the account stands to the group that owns a device.
enum class GroupMembership {
    Unknown,      // the group could not be found
    NotMember,    // the account is not in it
    NotThisLogin, // the account was added to it after this session began
    Member,       // this session has the group, yet the device refuses it
};

// One port that refused. The first three are known when the open fails; the rest are read from the
// system afterwards (ExamineRefusal), when the reason is told.
struct RefusedPort {
    RefusedPort(PortRefusal why, QString devicePath, QString lockFile = {})
        : why(why), devicePath(std::move(devicePath)), lockFile(std::move(lockFile)) {}

    PortRefusal why;
    QString devicePath;
    QString lockFile; // the lock that blocks it, if one does
    // Not permitted: the device's group and the account's place in it.
    QString group;
    GroupMembership membership = GroupMembership::Unknown;
    // Whether joining the device's group would let the account open it: not when the group may not read
    // and write it, and never when the group is root's own, which no teacher is to be advised to join.
    bool groupMayOpen = true;
    // In use: what the lock file says of its holder.
    qint64 lockPid = 0;
    QString lockProgram;
    bool lockIsOurs = false; // the holder is this program (another console of the same teacher)
};

// Fills the group and lock holder of a refusal from the system: the device's group and this account's
// membership, and the lock file's process and program (QLockFile's record; a plain pid lock names the
// process by /proc). ourProgram is the name our own lock files carry.
void ExamineRefusal(RefusedPort& port, const QString& ourProgram);

// The remembered port's refusal, if the connect met one there, or NotThere when its device is gone.
// rememberedPath is its device path; exists whether something is at that path now.
std::optional<RefusedPort> RememberedPortRefusal(const QString& rememberedPath,
                                                 const std::vector<RefusedPort>& refused, bool exists);

// Where the installed package's notes for the administrator are (README.Debian): a refusal that no group
// can mend points there.
QString AdministratorNotesPath();

// One sentence: why this port refused and what to do about it.
QString DescribeRefusal(const RefusedPort& port);

// One sentence for each reason among ports, in the order the reasons first came, each naming all of its
// ports. Empty when ports is.
QStringList DescribeRefusals(const std::vector<RefusedPort>& ports);

} // namespace sorvan
