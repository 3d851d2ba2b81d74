#include "link/PortRefusal.h"

#include <QCoreApplication>

namespace sorvan {

namespace {

QString Sentence(PortRefusal why, const QStringList& ports, const QStringList& locks) {
    const QString names = ports.join(QStringLiteral(", "));
    switch (why) {
    case PortRefusal::NotPermitted:
        return QCoreApplication::translate("PortRefusal", "You may not use %1: ask for your account to be added to "
                                                          "the 'dialout' group, then log in again.")
            .arg(names);
    case PortRefusal::InUse:
        if (!locks.isEmpty())
            return QCoreApplication::translate("PortRefusal", "%1 is in use by another program or was left locked "
                                                              "(%2): close that program; if none runs, ask for "
                                                              "the lock file to be deleted.")
                .arg(names, locks.join(QStringLiteral(", ")));
        return QCoreApplication::translate("PortRefusal",
                                           "%1 is in use by another program: close it, then connect again.")
            .arg(names);
    }
    return {};
}

} // namespace

QStringList DescribeRefusals(const std::vector<RefusedPort>& ports) {
    QStringList sentences;
    std::vector<PortRefusal> order;
    for (const RefusedPort& port : ports)
        if (std::find(order.begin(), order.end(), port.why) == order.end())
            order.push_back(port.why);
    for (PortRefusal why : order) {
        QStringList names, locks;
        for (const RefusedPort& port : ports) {
            if (port.why != why || names.contains(port.devicePath))
                continue;
            names << port.devicePath;
            if (!port.lockFile.isEmpty())
                locks << port.lockFile;
        }
        sentences << Sentence(why, names, locks);
    }
    return sentences;
}

} // namespace sorvan
