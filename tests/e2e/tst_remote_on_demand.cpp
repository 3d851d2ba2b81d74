// The remote's server side is loaded only when the remote is on. The console started with the remote off
// maps none of the network libraries nor the remote's module and holds no network socket at all (its
// descriptors say which sockets it has); remembered on, it loads the module at start and listens on the
// administrator's port; forbidden, it loads nothing. The program itself does not name them as needed.
#include "ConsoleProcess.h"
#include "remote/RemoteSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// What the remote brings along: none of it may be mapped while the remote is off.
const QStringList RemoteLibraries{QStringLiteral("libQt6Network.so"), QStringLiteral("libQt6WebSockets.so"),
                                  QStringLiteral("libqrcodegencpp.so"), QStringLiteral("sorvan-remote.so")};

QStringList Mapped(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0)
            files.insert(QFileInfo(QString::fromLocal8Bit(line.mid(slash))).fileName());
    }
    return files.values();
}

QStringList RemoteLibrariesIn(const QStringList& mapped) {
    QStringList found;
    for (const QString& library : RemoteLibraries)
        for (const QString& file : mapped)
            if (file.startsWith(library))
                found << file;
    return found;
}

struct Socket {
    QString table; // tcp, tcp6, udp, udp6, unix, or other (netlink and the like)
    bool listening = false;
    int port = 0;
};

// The sockets the process holds, each by the kernel's table it is found in.
QList<Socket> Sockets(qint64 pid) {
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.contains(QStringLiteral("socket:[")))
            inodes.insert(target.section('[', 1).chopped(1).toLatin1());
    }
    QList<Socket> sockets;
    for (const QString& table : QStringList{"tcp", "tcp6", "udp", "udp6", "unix"}) {
        QFile file(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const bool unixTable = table == QLatin1String("unix");
        for (const QByteArray& line : file.readAll().split('\n').mid(1)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            const int inodeField = unixTable ? 6 : 9;
            if (fields.size() <= inodeField || !inodes.remove(fields[inodeField]))
                continue;
            Socket socket{table};
            if (!unixTable) {
                socket.listening = table.startsWith(QLatin1String("tcp")) && fields[3] == "0A";
                socket.port = fields[1].split(':').last().toInt(nullptr, 16);
            }
            sockets << socket;
        }
    }
    for (qsizetype i = 0; i < inodes.size(); ++i)
        sockets << Socket{QStringLiteral("other")};
    return sockets;
}

QString Describe(const QList<Socket>& sockets) {
    QStringList parts;
    for (const Socket& s : sockets)
        parts << (s.table + (s.port ? QStringLiteral(":%1").arg(s.port) : QString()) +
                  (s.listening ? QStringLiteral(" listening") : QString()));
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestRemoteOnDemand : public QObject {
    Q_OBJECT
private slots:
    void loaded_only_when_on_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("off") << true << false << false;
        QTest::newRow("remembered on") << true << true << true;
        QTest::newRow("remembered on, forbidden") << false << true << false;
    }
    void loaded_only_when_on() {
        QFETCH(bool, allowed);
        QFETCH(bool, remembered);
        QFETCH(bool, loaded);
        QTemporaryDir dir;
        const quint16 port = FreePort();
        QVERIFY(port != 0);
        const QString admin = dir.filePath(QStringLiteral("xdg"));
        const QString home = dir.filePath(QStringLiteral("home/.config"));
        QVERIFY(Write(admin + QStringLiteral("/sorvan/sorvan.ini"),
                      "[Remote]\nAllowed=" + QByteArray(allowed ? "true" : "false") + "\nPort=" +
                          QByteArray::number(port) + "\n"));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(!remote::WriteRemoteOn(remote::RemoteUserFile(home), remembered));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), admin);
        Console console(dir.filePath(QStringLiteral("sorvan.ini")), {}, {}, env);
        QVERIFY(console.Started());
        // Printed once the console's window and its remote menu are made.
        QVERIFY(!console.WaitForLineStarting(QStringLiteral("window: ")).isEmpty());
        const qint64 pid = console.Process().processId();
        if (loaded) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QList<Socket> sockets = Sockets(pid);
                    return std::any_of(sockets.begin(), sockets.end(),
                                       [&](const Socket& s) { return s.listening && s.port == port; });
                },
                Long));
            QCOMPARE(RemoteLibrariesIn(Mapped(pid)).size(), RemoteLibraries.size());
            return;
        }
        const QStringList mapped = Mapped(pid);
        QVERIFY(mapped.contains(QStringLiteral("sorvan-console-driver")));
        QVERIFY2(RemoteLibrariesIn(mapped).isEmpty(), qPrintable(RemoteLibrariesIn(mapped).join(' ')));
        const QList<Socket> sockets = Sockets(pid);
        qInfo("sockets held: %s", qPrintable(Describe(sockets)));
        for (const Socket& socket : sockets)
            QVERIFY2(!socket.table.startsWith(QLatin1String("tcp")) && !socket.table.startsWith(QLatin1String("udp")),
                     qPrintable(Describe(sockets)));
    }

    // The program's own needed libraries, as the dynamic loader reads them before it runs.
    void program_needs_no_network_library() {
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        if (readelf.isEmpty())
            QSKIP("needs readelf");
        QProcess process;
        process.start(readelf, {QStringLiteral("--dynamic"), QStringLiteral(SORVAN_PROGRAM)});
        QVERIFY(process.waitForFinished(Long));
        const QString dynamic = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(dynamic.contains(QStringLiteral("(NEEDED)")) && dynamic.contains(QStringLiteral("libQt6Widgets.so")),
                 qPrintable(dynamic));
        for (const QString& library : RemoteLibraries)
            QVERIFY2(!dynamic.contains(library), qPrintable(library));
    }
};

QTEST_MAIN(TestRemoteOnDemand)
#include "tst_remote_on_demand.moc"
