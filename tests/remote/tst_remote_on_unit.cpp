// The remote joined to a real link and the simulated unit over a pseudo-terminal: the same wish twice
// puts one key on the line; and the limits under attack. During each attack a lost adapter is still
// found again and the console's click still reaches the unit exactly once, and the server holds no
// more than its bound of connections, descriptors and memory; after it, both return to where they were.
#include "RemoteTestSupport.h"

#include "UnitConsole.h"
#include "protocol/KeyTable.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/resource.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {

int OpenDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

qint64 ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

// A client that writes prefix, then chunk after chunk as the socket drains, up to total bytes or until
// the server closes.
class Streamer {
public:
    Streamer(quint16 port, QByteArray prefix, QByteArray chunk, qint64 total)
        : prefix_(std::move(prefix)), chunk_(std::move(chunk)), total_(total) {
        QObject::connect(&socket_, &QTcpSocket::connected, [this] { Write(); });
        QObject::connect(&socket_, &QTcpSocket::bytesWritten, [this] {
            if (socket_.bytesToWrite() == 0)
                Write();
        });
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }
    bool Closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }
    qint64 Sent() const { return sent_; }
    const QByteArray& Answer() const { return answer_; }
    QTcpSocket& Socket() { return socket_; }
    // After the prefix, wait for what the server answered before streaming on (a WebSocket handshake).
    void WaitForAnswerFirst() { waitAnswer_ = true; }

private:
    void Write() {
        if (!prefixSent_) {
            prefixSent_ = true;
            socket_.write(prefix_);
            if (waitAnswer_) {
                QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
                    answer_ += socket_.readAll();
                    if (answer_.contains("\r\n\r\n") && !streaming_) {
                        streaming_ = true;
                        socket_.write(frameHead_);
                        Write();
                    }
                });
                return;
            }
            streaming_ = true;
        }
        if (!streaming_ || sent_ >= total_ || socket_.state() != QAbstractSocket::ConnectedState)
            return;
        sent_ += socket_.write(chunk_);
    }

public:
    QByteArray frameHead_; // written once the answer came, before the chunks

private:
    QTcpSocket socket_;
    QByteArray prefix_, chunk_, answer_;
    qint64 total_;
    qint64 sent_ = 0;
    bool prefixSent_ = false, waitAnswer_ = false, streaming_ = false;
};

QByteArray WebSocketRequest(quint16 port) {
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    return "GET /ws HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
}

// A masked binary frame's head announcing length bytes.
QByteArray FrameHead(quint64 length) {
    QByteArray head("\x82\xFF", 2);
    for (int shift = 56; shift >= 0; shift -= 8)
        head += char((length >> shift) & 0xFF);
    return head + QByteArray("\x01\x02\x03\x04", 4);
}

enum class Attack { HalfOpen, HugeHeader, Idle, HugeMessage, WishFlood };

} // namespace

Q_DECLARE_METATYPE(Attack)

class TestRemoteOnUnit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The attackers' own sockets live in this process too.
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 8192);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        QVERIFY(limit.rlim_cur >= 2048);
    }

    void same_wish_twice_one_key_on_the_line() {
        UnitConsole console;
        QVERIFY(console.l.ConnectTo(console.unit.Port()));
        ServerUnderTest server(console);
        console.service = &server.service;
        const auto device = server.Pair();
        QVERIFY(device);
        const auto page = server.Authenticated(*device);
        QVERIFY(page);
        const int key = StudentKey(7);
        page->Want({{"id", 1}, {"seq", 1}, {"key", key}, {"on", true}});
        page->Want({{"id", 2}, {"seq", 1}, {"key", key}, {"on", true}});
        QCOMPARE(page->AnswerTo(1), QStringLiteral("sent"));
        QCOMPARE(page->AnswerTo(2), QStringLiteral("already"));
        // The page's lamp follows the frame.
        QVERIFY(QTest::qWaitFor([&] {
            return !page->messages.empty() && page->messages.back().value("t") == "state" &&
                   page->messages.back().value("image").toString() == "000100000000";
        }, Long));
        // Once more after the frame: already so.
        page->Want({{"id", 3}, {"seq", 2}, {"key", key}, {"on", true}});
        QCOMPARE(page->AnswerTo(3), QStringLiteral("already"));
        QVERIFY(console.unit.WaitDrained(Long));
        QCOMPARE(console.KeysOnLine(key), 1);
    }

    void limits_under_attack_data() {
        QTest::addColumn<Attack>("attack");
        QTest::newRow("1,000 half-open connections") << Attack::HalfOpen;
        QTest::newRow("a 64 MiB header") << Attack::HugeHeader;
        QTest::newRow("300 idle sockets") << Attack::Idle;
        QTest::newRow("a 100 MB WebSocket message") << Attack::HugeMessage;
        QTest::newRow("1,000 wishes a second from one device") << Attack::WishFlood;
    }
    void limits_under_attack() {
        QFETCH(Attack, attack);
        UnitConsole console;
        QVERIFY(console.l.ConnectTo(console.unit.Port()));
        ServerUnderTest server(console);
        console.service = &server.service;
        std::optional<DeviceKey> device;
        std::unique_ptr<PageClient> page;
        if (attack == Attack::WishFlood) {
            device = server.Pair();
            QVERIFY(device);
            page = server.Authenticated(*device);
            QVERIFY(page);
        }
        int connections = -1;
        QObject::connect(&server.service, &RemoteService::ConnectionCount, [&](int n) { connections = n; });
        auto serverConnections = [&] {
            connections = -1;
            server.service.CountConnections();
            return QTest::qWaitFor([&] { return connections >= 0; }, Long) ? connections : -1;
        };
        const int baseConnections = serverConnections();
        const int baseDescriptors = OpenDescriptors();
        const qint64 baseMemory = ResidentKiB();

        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        std::unique_ptr<Streamer> streamer;
        auto clientDescriptors = [&] {
            int open = 0;
            for (const auto& s : sockets)
                open += s->socketDescriptor() != -1;
            if (streamer && streamer->Socket().socketDescriptor() != -1)
                ++open;
            return open;
        };
        const int flooded = StudentKey(9);
        const auto floodStart = std::chrono::steady_clock::now();
        switch (attack) {
        case Attack::HalfOpen:
        case Attack::Idle:
            for (int i = 0; i < (attack == Attack::HalfOpen ? 1000 : 300); ++i) {
                auto socket = std::make_unique<QTcpSocket>();
                socket->connectToHost(QHostAddress::LocalHost, server.port);
                if (attack == Attack::HalfOpen)
                    socket->write("GET / HTTP/1.1\r\nHost: 127.0.0.1");
                sockets.push_back(std::move(socket));
            }
            QVERIFY(QTest::qWaitFor([&] {
                return std::all_of(sockets.begin(), sockets.end(), [](const auto& s) {
                    return s->state() != QAbstractSocket::ConnectingState && s->state() != QAbstractSocket::HostLookupState;
                });
            }, Long));
            break;
        case Attack::HugeHeader:
            streamer = std::make_unique<Streamer>(server.port, "GET / HTTP/1.1\r\nX-Filler: ",
                                                  QByteArray(64 * 1024, 'a'), qint64(64) * 1024 * 1024);
            break;
        case Attack::HugeMessage:
            streamer = std::make_unique<Streamer>(server.port, WebSocketRequest(server.port),
                                                  QByteArray(64 * 1024, '\0'), qint64(100) * 1000 * 1000);
            streamer->frameHead_ = FrameHead(100 * 1000 * 1000);
            streamer->WaitForAnswerFirst();
            break;
        case Attack::WishFlood:
            for (int i = 1; i <= 1000; ++i)
                page->Want({{"id", i}, {"seq", 1}, {"key", flooded}, {"on", i % 2 == 1}});
            // Every wish decided (most refused by the rate) before the adapter is pulled below.
            QVERIFY(!page->AnswerTo(1000).isEmpty());
            break;
        }

        // Meanwhile a lost adapter is found again by the link itself, and the console's click reaches the
        // unit exactly once.
        console.unit.Vanish();
        QVERIFY(QTest::qWaitFor([&] { return console.l.link.LinkDown(); }, Long));
        console.unit.Reopen();
        QVERIFY(QTest::qWaitFor([&] { return !console.l.link.LinkDown(); }, Long));
        const int clicked = StudentKey(1);
        console.path.SendCommand(KeyCommandText(clicked), true);
        QVERIFY(QTest::qWaitFor([&] { return console.KeysOnLine(clicked) == 1; }, Long));

        // The server keeps to its bound of connections, descriptors and memory.
        const int held = serverConnections();
        QVERIFY2(held <= MaxConnections, qPrintable(QString::number(held)));
        const int serverDescriptors = OpenDescriptors() - clientDescriptors() - baseDescriptors;
        QVERIFY2(serverDescriptors <= MaxConnections + 2, qPrintable(QString::number(serverDescriptors)));
        if (attack == Attack::HalfOpen || attack == Attack::Idle)
            QVERIFY2(held <= MaxUnauthenticatedPerAddress + baseConnections, qPrintable(QString::number(held)));
        if (streamer) {
            // Refused long before the end: the server read no more than its limit.
            QVERIFY(QTest::qWaitFor([&] { return streamer->Closed(); }, Long));
            QVERIFY2(streamer->Sent() < 16 * 1024 * 1024, qPrintable(QString::number(streamer->Sent())));
            qInfo("the attacker wrote %lld bytes before the server closed", streamer->Sent());
            if (attack == Attack::HugeMessage)
                QVERIFY(streamer->Answer().startsWith("HTTP/1.1 101 "));
        }
        if (attack == Attack::WishFlood) {
            QVERIFY(console.unit.WaitDrained(Long));
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - floodStart).count();
            const int keys = console.KeysOnLine(flooded);
            qInfo("1,000 wishes in %.2f s put %d keys on the line", seconds, keys);
            QVERIFY2(keys <= WishBurst + int(WishesPerSecond * seconds) + 1, qPrintable(QString::number(keys)));
            QVERIFY(page->Open());
        }
        const qint64 grown = ResidentKiB() - baseMemory;
        qInfo("server: %d connections, %d descriptors; process memory grew by %lld KiB", held, serverDescriptors,
              grown);
        // The attackers' own sockets live in this process too, and cost what the build makes them cost
        // (a sanitizer's shadow memory): what is bounded is that memory does not grow with what they send.
        const qint64 allowance = 64 * 1024 + qint64(sockets.size()) * 512;
        QVERIFY2(grown < allowance, qPrintable(QString::number(grown)));
        QVERIFY(console.KeysOnLine(clicked) == 1);

        // Afterwards: back to where it was.
        sockets.clear();
        streamer.reset();
        QVERIFY(QTest::qWaitFor([&] { return serverConnections() == baseConnections; }, Long));
        QVERIFY(QTest::qWaitFor([&] { return OpenDescriptors() <= baseDescriptors; }, Long));
    }
};

QTEST_GUILESS_MAIN(TestRemoteOnUnit)
#include "tst_remote_on_unit.moc"
