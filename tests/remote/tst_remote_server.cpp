// The remote's server with plain Qt clients on 127.0.0.1: the checks on every request, nothing before
// authentication, pairing with the teacher's approval, replays, the code's tries, revocation, and the
// wishes as the console decides them.
#include "RemoteTestSupport.h"

#include "protocol/KeyTable.h"
#include "protocol/SourceKeys.h"
#include "protocol/StateFlags.h"

#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QtTest>

#include <sys/stat.h>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// The caller passes extra as whole header lines, each with its own CRLF. The function adds only
// the blank line that ends the header, so an empty extra still makes a complete request.
QByteArray Request(const QByteArray& path, const QByteArray& host, const QByteArray& extra) {
    return "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n" + extra + "\r\n";
}

// Origin is left out, so that each row can give a matching one, a foreign one or none. The key can
// be fixed because the test reads the status line only and does not compare the accept value
// computed from it.
const QByteArray Upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";

} // namespace

// Each test builds its own console and server, so pairings, counters and spent tries do not carry
// over from one to the next. The console is declared before the server that refers to it and is
// therefore destroyed after it.
class TestRemoteServer : public QObject {
    Q_OBJECT
private slots:
    // The port is known only once a server runs, so the rows carry %1 in its place and
    // checks_every_request() fills it in, both in Host and in Origin.
    void checks_every_request_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("host"); // %1: this server's own port
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("status");
        QTest::newRow("page") << QByteArray("/") << QByteArray("127.0.0.1:%1") << QByteArray() << 200;
        QTest::newRow("script") << QByteArray("/remote.js") << QByteArray("127.0.0.1:%1") << QByteArray() << 200;
        QTest::newRow("websocket") << QByteArray("/ws") << QByteArray("127.0.0.1:%1")
                                   << "Origin: http://127.0.0.1:%1\r\n" + Upgrade << 101;
        QTest::newRow("websocket, no origin") << QByteArray("/ws") << QByteArray("127.0.0.1:%1") << Upgrade << 403;
        // Only the host differs here, the port is the server's own: an origin has to match as a
        // whole.
        QTest::newRow("websocket, other origin") << QByteArray("/ws") << QByteArray("127.0.0.1:%1")
                                                 << "Origin: http://lab.test:%1\r\n" + Upgrade << 403;
        QTest::newRow("page, rebound name") << QByteArray("/") << QByteArray("lab.test:%1") << QByteArray() << 421;
        // Host and Origin agree with each other, so comparing just these two would let the request
        // through. The answer is 421 and not 403: a name that is not the server's own is refused
        // for itself, whatever the origin says.
        QTest::newRow("websocket, rebound name") << QByteArray("/ws") << QByteArray("lab.test:%1")
                                                 << "Origin: http://lab.test:%1\r\n" + Upgrade << 421;
        // This is the name under which the server keeps its paired devices on disk, as
        // pairs_with_approval_and_authenticates() reads it. It must look like any other unknown
        // path from outside.
        QTest::newRow("unknown file") << QByteArray("/remote-devices.json") << QByteArray("127.0.0.1:%1")
                                      << QByteArray() << 404;
    }
    void checks_every_request() {
        // QFETCH makes local copies, so the replace() calls below may change them in place without
        // touching the row's data.
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, extra);
        QFETCH(int, status);
        FakeConsole console;
        ServerUnderTest server(console);
        QVERIFY(server.port != 0);
        const QByteArray port = QByteArray::number(server.port);
        QByteArray answer;
        if (status == 101) {
            // The upgraded socket stays open: read the status line only.
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, server.port);
            QVERIFY(socket.waitForConnected(Long));
            socket.write(Request(path, host.replace("%1", port), extra.replace("%1", port)));
            // qWaitFor runs the event loop while it waits, which the socket needs to take in what
            // arrives; a plain loop around canReadLine() would see nothing new.
            QVERIFY(QTest::qWaitFor([&] { return socket.canReadLine(); }, Long));
            QCOMPARE(socket.readLine(), QByteArray("HTTP/1.1 101 Switching Protocols\r\n"));
            return;
        }
        QCOMPARE(StatusOf(server.port, Request(path, host.replace("%1", port), extra.replace("%1", port)), &answer),
                 status);
        // These three headers are expected on the refusals too, not just on the pages served. The
        // CRLF on both sides makes the match a whole header line with exactly this value.
        QVERIFY(answer.contains("\r\nX-Frame-Options: DENY\r\n"));
        QVERIFY(answer.contains("\r\nReferrer-Policy: no-referrer\r\n"));
        QVERIFY(answer.contains("\r\nCache-Control: no-store\r\n"));
        // Only the 200 rows must name the WebSocket address the page may connect to. The closing
        // semicolon keeps a longer port number that merely starts with these digits from matching.
        if (status == 200)
            QVERIFY(answer.contains("connect-src ws://127.0.0.1:" + port + ";"));
    }

    // Before authentication a page gets its nonce and nothing else: no lamps, no names, no set-ups; a
    // wish closes the connection.
    void nothing_before_authentication() {
        // The console gets names, and a frame arrives further down, so that there is something to
        // leak; with an empty console the checks would pass for the wrong reason.
        FakeConsole console;
        console.names = QStringList(24, QStringLiteral("Anna Kowalska"));
        ServerUnderTest server(console);
        PageClient page(server.Origin());
        QVERIFY(page.Open(server.port));
        // The page is connected but not authenticated when this frame comes. Were it sent on, the
        // page would hold a second message and the count below would fail.
        server.service.OnFrame(TStateImage{1});
        page.Send({{"t", "want"}, {"n", 1}, {"w", "{\"id\":1,\"seq\":1,\"key\":1,\"on\":true}"},
                   {"mac", QString(64, '0')}});
        // Waiting for the close comes before counting, since nothing more can arrive afterwards
        // and the count is final.
        QVERIFY(page.WaitClosed());
        QCOMPARE(page.messages.size(), std::size_t(1));
        QCOMPARE(page.messages.front().value("t").toString(), QStringLiteral("hello"));
        // The hello carries the nonce and the page's texts, and nothing of the console's state.
        const QJsonObject hello = page.messages.front();
        const QStringList keys = hello.keys();
        // The whole set is compared, so a field added to the hello fails here until it has been
        // considered. The parentheses around the second set keep its commas from being read as
        // further macro arguments.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), (QSet<QString>{"t", "nonce", "texts"}));
        QCOMPARE(hello.value("texts").toObject().value("k15").toString(), QStringLiteral("Whole class"));
        QVERIFY(console.pressed.empty());
        // A wrong key is refused and closed.
        PageClient guesser(server.Origin());
        QVERIFY(guesser.Open(server.port));
        // Nothing was paired in this test, so the device is unknown as well; the key has the 32
        // bytes of a real one, so its length is not what gets it refused.
        guesser.Authenticate(QStringLiteral("0123456789abcdef"), QByteArray(32, 'k'));
        QVERIFY(guesser.Next("auth-refused"));
        QVERIFY(guesser.WaitClosed());
        QVERIFY(!guesser.Has("snapshot"));
    }

    void pairs_with_approval_and_authenticates() {
        FakeConsole console;
        console.names = QStringList(24, QStringLiteral("Anna Kowalska"));
        console.image->at(std::size_t(StudentFlag(7))) = 1;
        ServerUnderTest server(console);
        // The line break in the name must reach the console as a space: a name chosen by the
        // device may not spread over several lines of the question the teacher answers.
        const auto key = server.Pair(QStringLiteral("Anna's\nphone"));
        QVERIFY(key);
        QCOMPARE(server.askedName, QStringLiteral("Anna's phone"));
        QCOMPARE(key->key.size(), 32);
        const auto page = server.Authenticated(*key);
        QVERIFY(page);
        const auto snapshot = page->Next("snapshot");
        // The image travels as 12 hex digits, two for each of six bytes. One lit flag is one bit,
        // so a single digit differs from zero.
        QCOMPARE(snapshot->value("image").toString(), QStringLiteral("000100000000"));
        QCOMPARE(snapshot->value("down").toBool(), false);
        // Over plain HTTP the class's names stay at the console (tst_remote_tls has them over HTTPS).
        QVERIFY(!snapshot->contains("names"));
        QCOMPARE(snapshot->value("setups").toArray().first().toString(), QStringLiteral("Pairs"));
        // Then every frame, with a rising sequence.
        const qint64 seq = qint64(snapshot->value("seq").toDouble());
        // Taken before the frame is sent, so that Next() looks only at messages that come after
        // this point.
        const std::size_t seen = page->messages.size();
        server.service.OnFrame(TStateImage{});
        const auto state = page->Next("state", seen);
        QVERIFY(state);
        QCOMPARE(state->value("image").toString(), QStringLiteral("000000000000"));
        QVERIFY(qint64(state->value("seq").toDouble()) > seq);

        // The devices' file: readable by the user alone, and without the key.
        QFile file(server.dir.filePath("remote-devices.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(stored.contains(key->device.toLatin1()));
        // The key must not be there in hex, while its SHA-256 must: the file can serve to
        // recognise a key but does not give it away.
        QVERIFY(!stored.contains(key->key.toHex()));
        QVERIFY(stored.contains(Sha256(key->key).toHex()));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(file.fileName()).constData(), &info), 0);
        // The mask drops the file type bits that st_mode also holds; 0600 leaves reading and
        // writing to the owner and nothing to group or others.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // The secret is good once, and only while pairing is open; a refusal at the console pairs nothing.
    void pairing_is_one_use_and_approved() {
        FakeConsole console;
        ServerUnderTest server(console);
        QVERIFY(server.OpenPairing());
        PageClient first(server.Origin());
        QVERIFY(first.Open(server.port));
        first.Send({{"t", "pair"}, {"secret", server.secret}, {"name", "Phone"}});
        QVERIFY(first.Next("check"));
        // The page's "check" and the question at the console arrive separately. The request number
        // has to be there before AnswerApproval() can name it.
        QVERIFY(QTest::qWaitFor([&] { return server.request != 0; }, Long));
        server.service.AnswerApproval(server.request, false);
        QVERIFY(first.Next("pair-refused"));
        QVERIFY(first.WaitClosed());
        QVERIFY(!first.Has("paired"));
        PageClient second(server.Origin());
        QVERIFY(second.Open(server.port));
        // The same secret again, after a refusal: being used spent it, though no device was paired
        // with it.
        second.Send({{"t", "pair"}, {"secret", server.secret}, {"name", "Phone"}});
        QVERIFY(second.Next("pair-refused"));
        // Closed by the console: refused too.
        QVERIFY(server.OpenPairing());
        server.service.ClosePairing();
        PageClient third(server.Origin());
        QVERIFY(third.Open(server.port));
        third.Send({{"t", "pair"}, {"secret", server.secret}, {"name", "Phone"}});
        QVERIFY(third.Next("pair-refused"));
    }

    void code_refused_after_five_tries() {
        FakeConsole console;
        ServerUnderTest server(console);
        QVERIFY(server.OpenPairing());
        // The real code could happen to be 000000, and then the guess would be right; in that case
        // 000001 is sent instead.
        const QString wrong = server.code == "000000" ? QStringLiteral("000001") : QStringLiteral("000000");
        PageClient page(server.Origin());
        QVERIFY(page.Open(server.port));
        for (int i = 0; i < PairingCodeTries; ++i) {
            // Refusals look alike, so each round notes the message count first. Otherwise Next()
            // could be satisfied by the refusal of an earlier try. The connection stays open
            // between tries, unlike after a refused secret.
            const std::size_t seen = page.messages.size();
            page.Send({{"t", "pair"}, {"code", wrong}, {"name", "Guess"}});
            QVERIFY(page.Next("pair-refused", seen));
        }
        const std::size_t seen = page.messages.size();
        // Now the code is right but the tries are spent. The refusal must look the same to the
        // page, and the request number still at 0 shows that the console was not asked.
        page.Send({{"t", "pair"}, {"code", server.code}, {"name", "Guess"}});
        QVERIFY(page.Next("pair-refused", seen));
        QCOMPARE(server.request, quint64(0));
        // With tries left, the right code is asked about at the console.
        QVERIFY(server.OpenPairing());
        PageClient typed(server.Origin());
        QVERIFY(typed.Open(server.port));
        typed.Send({{"t", "pair"}, {"code", server.code}, {"name", "Tablet"}});
        QVERIFY(typed.Next("check"));
        QVERIFY(QTest::qWaitFor([&] { return server.request != 0; }, Long));
    }

    void replayed_wish_refused() {
        FakeConsole console;
        ServerUnderTest server(console);
        const auto key = server.Pair();
        QVERIFY(key);
        const auto page = server.Authenticated(*key);
        QVERIFY(page);
        // Want() returns the text it sent, with its count and MAC, which the replay below needs
        // unchanged.
        const QString sent = page->Want({{"id", 1}, {"seq", 1}, {"key", StudentKey(7)}, {"on", true}});
        QCOMPARE(page->AnswerTo(1), QStringLiteral("sent"));
        // With the lamp lit, a replay might be answered "already" and press nothing even if it
        // were accepted. Cleared, the flag makes an accepted replay show up as a second key press.
        console.image->at(std::size_t(StudentFlag(7))) = 0; // as if the unit had not acted yet
        page->Socket().sendTextMessage(sent);
        // The replay carries id 1 like the original, whose answer is already there, so waiting for
        // an answer to 1 would return at once. Two answers in all mean that the replay has been
        // decided.
        QVERIFY(QTest::qWaitFor([&] { return std::count_if(page->messages.begin(), page->messages.end(),
                                                           [](const auto& m) { return m.value("t") == "answer"; }) == 2; },
                                Long));
        QCOMPARE(page->messages.back().value("r").toString(), QStringLiteral("refused"));
        // A wish whose MAC does not cover it is refused too.
        QJsonObject forged = QJsonDocument::fromJson(sent.toUtf8()).object();
        // The count is the next one due, so only the MAC, still that of the first wish, can be
        // what is wrong.
        forged["n"] = 2;
        forged["w"] = QStringLiteral("{\"id\":3,\"seq\":1,\"key\":%1,\"on\":false}").arg(StudentKey(7));
        page->Send(forged);
        QCOMPARE(page->AnswerTo(3), QStringLiteral("refused"));
        QCOMPARE(console.pressed, std::vector<int>{StudentKey(7)});
        // The next genuine wish still counts on from the last accepted one.
        page->Want({{"id", 4}, {"seq", 1}, {"key", StudentKey(8)}, {"on", true}});
        QCOMPARE(page->AnswerTo(4), QStringLiteral("sent"));
    }

    void revoked_device_refused_at_once() {
        FakeConsole console;
        ServerUnderTest server(console);
        const auto key = server.Pair();
        QVERIFY(key);
        const auto page = server.Authenticated(*key);
        QVERIFY(page);
        // The page is connected and authenticated at this point: revoking must end the open
        // connection, not just prevent the next one.
        server.service.Revoke(key->device);
        QVERIFY(page->WaitClosed());
        // Codes from 4000 to 4999 are left to applications by the WebSocket protocol, so the page
        // can tell this close from an ordinary one.
        QCOMPARE(int(page->CloseCode()), 4001);
        PageClient again(server.Origin());
        QVERIFY(again.Open(server.port));
        again.Authenticate(key->device, key->key);
        QVERIFY(again.Next("auth-refused"));
        QVERIFY(!again.Has("snapshot"));
        QVERIFY(console.pressed.empty());
    }

    void decides_wishes_data() {
        QTest::addColumn<QString>("wish");
        QTest::addColumn<bool>("linkDown");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("key"); // pressed; 0: none
        // These two must fit the image that decides_wishes() sets up, where student 3 is lit and
        // student 4 is not. Wishing 3 on is thus "already" with no key, while wishing 3 off or 4
        // on is "sent" with that key.
        const int on = StudentKey(3); // lit in the image
        const int off = StudentKey(4);
        QTest::newRow("student on, off now") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":%1,\"on\":true}").arg(off) << false << "sent" << off;
        QTest::newRow("student on, on already") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":%1,\"on\":true}").arg(on) << false << "already" << 0;
        QTest::newRow("student off") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":%1,\"on\":false}").arg(on) << false << "sent" << on;
        QTest::newRow("link down") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":%1,\"on\":true}").arg(off) << true << "link-down" << 0;
        // PlayerKeys[1] belongs to the PlayCd flag that decides_wishes() lights, so it is selected
        // already; PlayerKeys[0] in the next row is not.
        QTest::newRow("player selected already") << QStringLiteral("{\"id\":1,\"seq\":1,\"select\":%1}").arg(PlayerKeys[1].key) << false << "already" << 0;
        QTest::newRow("player selected") << QStringLiteral("{\"id\":1,\"seq\":1,\"select\":%1}").arg(PlayerKeys[0].key) << false << "sent" << PlayerKeys[0].key;
        // The same key is accepted as "select" in the row above. Under "key" with on or off it is
        // refused, since that form is for keys that are switched.
        QTest::newRow("a source is not switched") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":%1,\"on\":true}").arg(PlayerKeys[0].key) << false << "refused" << 0;
        QTest::newRow("the link key") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":8,\"on\":true}") << false << "refused" << 0;
        QTest::newRow("no such key") << QStringLiteral("{\"id\":1,\"seq\":1,\"key\":60,\"on\":true}") << false << "refused" << 0;
        // A set-up is answered "sent" without a key in the console's list of pressed ones, hence
        // the 0.
        QTest::newRow("set-up") << QStringLiteral("{\"id\":1,\"seq\":1,\"setup\":\"Pairs\"}") << false << "sent" << 0;
        // The name is refused as one the console does not have, even though it is shaped like a
        // path.
        QTest::newRow("unknown set-up") << QStringLiteral("{\"id\":1,\"seq\":1,\"setup\":\"../x\"}") << false << "refused" << 0;
        QTest::newRow("set-up, link down") << QStringLiteral("{\"id\":1,\"seq\":1,\"setup\":\"Pairs\"}") << true << "link-down" << 0;
        QTest::newRow("cancel, nothing running") << QStringLiteral("{\"id\":1,\"seq\":1,\"cancel\":true}") << false << "already" << 0;
        QTest::newRow("not a wish") << QStringLiteral("{\"id\":1,\"seq\":1,\"press\":7}") << false << "refused" << 0;
    }
    void decides_wishes() {
        QFETCH(QString, wish);
        QFETCH(bool, linkDown);
        QFETCH(QString, answer);
        QFETCH(int, key);
        FakeConsole console;
        console.image->at(std::size_t(StudentFlag(3))) = 1;
        console.image->at(std::size_t(StateFlag::PlayCd)) = 1;
        console.down = linkDown;
        ServerUnderTest server(console);
        const auto device = server.Pair();
        QVERIFY(device);
        const auto page = server.Authenticated(*device);
        QVERIFY(page);
        // Want() takes the wish as an object and wraps it itself, so the row's text is parsed
        // first. Each row uses id 1, which is why AnswerTo(1) fits them all.
        page->Want(QJsonDocument::fromJson(wish.toUtf8()).object());
        QCOMPARE(page->AnswerTo(1), answer);
        // Key 0 stands for an empty list, so a refused or needless wish must not have pressed
        // anything at all.
        QCOMPARE(console.pressed, key ? std::vector<int>{key} : std::vector<int>{});
    }

    // Every key toggles: the same wish again before the frame shows it sends nothing more.
    void same_wish_twice_one_key() {
        FakeConsole console;
        ServerUnderTest server(console);
        const auto device = server.Pair();
        QVERIFY(device);
        const auto page = server.Authenticated(*device);
        QVERIFY(page);
        page->Want({{"id", 1}, {"seq", 1}, {"key", StudentKey(7)}, {"on", true}});
        // Only the id differs. Pressing again would switch the student back off, so the second
        // wish must be answered from what the first has already asked for.
        page->Want({{"id", 2}, {"seq", 1}, {"key", StudentKey(7)}, {"on", true}});
        QCOMPARE(page->AnswerTo(1), QStringLiteral("sent"));
        QCOMPARE(page->AnswerTo(2), QStringLiteral("already"));
        QCOMPARE(console.pressed, std::vector<int>{StudentKey(7)});
    }

    // Stopped, nothing listens.
    void stopped_nothing_listens() {
        FakeConsole console;
        ServerUnderTest server(console);
        // Read before Stop(), so that the test knows where the server was listening.
        const quint16 port = server.port;
        server.service.Stop();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(Long));
        // A timeout would also make waitForConnected() return false. The refused error shows that
        // the port is really closed.
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }
};

QTEST_GUILESS_MAIN(TestRemoteServer)
#include "tst_remote_server.moc"
