/*
 * Turns ports that could not be opened into sentences that tell the user what to do.
 * ExamineRefusal comes first: it looks up the device's group or the lock's holder and stores them
 * in the RefusedPort. The Describe functions look nothing up themselves; they choose the wording
 * from those stored fields. Several ports share one sentence when their wording differs only in
 * the path.
 */
#include "link/PortRefusal.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvan {

namespace {

// The order of the tests matters: joining a group helps only if the group may open the device, so
// that is settled before any group is named. Each arg call with several values fills its places in
// one pass, so a "%2" inside a path is left as it is.
QString NotPermittedSentence(const QString& names, const RefusedPort& port) {
    if (!port.groupMayOpen)
        return QCoreApplication::translate(
                   "PortRefusal",
                   "%1 is open to no group of accounts: ask IT to install the udev rule described "
                   "in %2.")
            .arg(names, AdministratorNotesPath());
    // A group id without an entry in the group database has no name to show.
    if (port.group.isEmpty())
        return QCoreApplication::translate("PortRefusal",
                                           "You may not use %1: ask for access to it, then log in again.")
            .arg(names);
    switch (port.membership) {
    case GroupMembership::NotThisLogin:
        return QCoreApplication::translate(
                   "PortRefusal",
                   "You may not use %1 yet: your account joined the group '%2' after you logged in. Log out "
                   "and in again.")
            .arg(names, port.group);
    case GroupMembership::Member:
        return QCoreApplication::translate(
                   "PortRefusal",
                   "You may not use %1, although you are in its group '%2': ask for the device's permissions "
                   "to be checked.")
            .arg(names, port.group);
    // When membership could not be found out, the advice is the same as for a non-member.
    case GroupMembership::Unknown:
    case GroupMembership::NotMember:
        break;
    }
    return QCoreApplication::translate(
               "PortRefusal",
               "You may not use %1: ask for your account to be added to the group '%2', then log in again.")
        .arg(names, port.group);
}

// Goes from the most to the least that is known about the holder: our own program, a named
// process, a bare process number, a lock file that yielded no process, and no lock file.
QString InUseSentence(const QString& names, const RefusedPort& port) {
    if (port.lockIsOurs)
        return QCoreApplication::translate(
                   "PortRefusal",
                   "Sorvan is already running and uses %1: use that window, or close it and connect again.")
            .arg(names);
    if (!port.lockProgram.isEmpty() && port.lockPid > 0)
        return QCoreApplication::translate(
                   "PortRefusal", "%1 is in use by %2 (process %3): close that program, then connect again.")
            .arg(names, port.lockProgram, QString::number(port.lockPid));
    if (port.lockPid > 0)
        return QCoreApplication::translate(
                   "PortRefusal", "%1 is in use by process %2: close that program, then connect again.")
            .arg(names, QString::number(port.lockPid));
    if (!port.lockFile.isEmpty())
        return QCoreApplication::translate(
                   "PortRefusal",
                   "%1 is in use by another program or was left locked (%2): close that program; if none "
                   "runs, ask for the lock file to be deleted.")
            .arg(names, port.lockFile);
    return QCoreApplication::translate("PortRefusal",
                                       "%1 is in use by another program: close it, then connect again.")
        .arg(names);
}

QString Sentence(const QString& names, const RefusedPort& port) {
    switch (port.why) {
    case PortRefusal::NotThere:
        return QCoreApplication::translate("PortRefusal", "%1 is not there (unplugged?).").arg(names);
    case PortRefusal::NotPermitted:
        return NotPermittedSentence(names, port);
    case PortRefusal::InUse:
        return InUseSentence(names, port);
    }
    return {};
}

// Whether this session, or the account in the group file, has the group.
GroupMembership Membership(gid_t group) {
    // The first getgroups call only counts. The extra slot keeps the size above zero even for no
    // groups, because a size of zero would make the second call count again instead of filling the
    // list.
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)) + 1);
    const int count = ::getgroups(int(groups.size()), groups.data());
    // The effective group is tested separately since getgroups need not include it. A failed call
    // gives -1, which is treated as an empty list.
    if (::getegid() == group || std::find(groups.begin(), groups.begin() + std::max(count, 0), group) !=
                                    groups.begin() + std::max(count, 0))
        return GroupMembership::Member;
    // The session lacks the group, so the account's entry is consulted next: it may have gained
    // the group since login.
    const passwd* account = ::getpwuid(::geteuid());
    if (!account)
        return GroupMembership::Unknown;
    int listed = 64;
    std::vector<gid_t> accountGroups(static_cast<std::size_t>(listed));
    // When 64 places are too few, getgrouplist fails and writes the needed number to listed. With
    // 70 groups the first call fails, the list grows to 70 and the second call fills it. A second
    // failure leaves the answer unknown.
    if (::getgrouplist(account->pw_name, account->pw_gid, accountGroups.data(), &listed) < 0) {
        accountGroups.resize(std::size_t(listed));
        if (::getgrouplist(account->pw_name, account->pw_gid, accountGroups.data(), &listed) < 0)
            return GroupMembership::Unknown;
    }
    // Cuts off the unused places, which hold zeros and would otherwise match group 0.
    accountGroups.resize(std::size_t(listed));
    return std::find(accountGroups.begin(), accountGroups.end(), group) != accountGroups.end()
               ? GroupMembership::NotThisLogin
               : GroupMembership::NotMember;
}

// Empty when the process has ended or its entry cannot be read; trimming removes the newline that
// ends the name.
QString ProcessName(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readLine(256)).trimmed();
}

} // namespace

// Fills in only the details that belong to port.why. A lookup that fails leaves its fields as the
// caller set them.
void ExamineRefusal(RefusedPort& port, const QString& ourProgram) {
    if (port.why == PortRefusal::NotPermitted) {
        struct stat device {};
        if (::stat(QFile::encodeName(port.devicePath).constData(), &device) == 0) {
            constexpr mode_t groupReadWrite = S_IRGRP | S_IWGRP;
            // Both group bits are needed: mode 0660 passes, 0640 does not. Group 0 counts as no
            // group, whatever the mode.
            port.groupMayOpen = device.st_gid != 0 && (device.st_mode & groupReadWrite) == groupReadWrite;
            if (const group* owner = ::getgrgid(device.st_gid)) {
                // The name is copied before Membership makes further lookups, as getgrgid returns
                // static storage that a later one may overwrite.
                port.group = QString::fromLocal8Bit(owner->gr_name);
                port.membership = Membership(device.st_gid);
            }
        }
    }
    if (port.why == PortRefusal::InUse && !port.lockFile.isEmpty()) {
        qint64 pid = 0;
        QString host, program;
        if (QLockFile(port.lockFile).getLockInfo(&pid, &host, &program) && pid > 0) {
            port.lockPid = pid;
            port.lockProgram = program.isEmpty() ? ProcessName(pid) : program;
            // Compares the name written in the lock file, not the one found through /proc, so a
            // lock without a program name is not taken for ours.
            port.lockIsOurs = !ourProgram.isEmpty() && program == ourProgram;
        }
    }
}

// A recorded refusal wins over exists. Without one, a path that is gone is reported as not there,
// while an empty path or a port that is present gives nothing.
std::optional<RefusedPort> RememberedPortRefusal(const QString& rememberedPath,
                                                 const std::vector<RefusedPort>& refused, bool exists) {
    for (const RefusedPort& port : refused)
        if (port.devicePath == rememberedPath)
            return port;
    if (!exists && !rememberedPath.isEmpty())
        return RefusedPort{PortRefusal::NotThere, rememberedPath, {}};
    return std::nullopt;
}

QString AdministratorNotesPath() {
    return QStringLiteral(SORVAN_README_DEBIAN);
}

QString DescribeRefusal(const RefusedPort& port) {
    return Sentence(port.devicePath, port);
}

// Reasons come out in the order in which they first appear in ports, and so do the groups of ports
// within a reason.
QStringList DescribeRefusals(const std::vector<RefusedPort>& ports) {
    QStringList sentences;
    std::vector<PortRefusal> order;
    for (const RefusedPort& port : ports)
        if (std::find(order.begin(), order.end(), port.why) == order.end())
            order.push_back(port.why);
    for (PortRefusal why : order) {
        // Ports held by different programs, or owned by different groups, are told apart.
        std::vector<const RefusedPort*> firsts;
        // Runs parallel to firsts: names[i] holds the paths that share the sentence of firsts[i].
        QList<QStringList> names;
        for (const RefusedPort& port : ports) {
            if (port.why != why)
                continue;
            // Two ports belong together if their sentences are equal once each loses its own path.
            // With /dev/ttyS0 and /dev/ttyS1 lacking group dialout and /dev/ttyS2 lacking uucp,
            // the first two share a sentence and the third gets its own.
            const auto same = std::find_if(firsts.begin(), firsts.end(), [&](const RefusedPort* first) {
                return DescribeRefusal(*first).replace(first->devicePath, QString()) ==
                       DescribeRefusal(port).replace(port.devicePath, QString());
            });
            if (same == firsts.end()) {
                firsts.push_back(&port);
                names.append(QStringList{port.devicePath});
            } else if (QStringList& list = names[same - firsts.begin()]; !list.contains(port.devicePath)) {
                // A path that occurs twice in ports is named once.
                list << port.devicePath;
            }
        }
        for (std::size_t i = 0; i < firsts.size(); ++i)
            sentences << Sentence(names[qsizetype(i)].join(QStringLiteral(", ")), *firsts[i]);
    }
    return sentences;
}

} // namespace sorvan
