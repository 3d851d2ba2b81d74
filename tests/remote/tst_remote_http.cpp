// The remote's HTTP front as pure functions: reading a request, deciding its route, writing a response.
#include "remote/HttpRequest.h"
#include "remote/HttpResponse.h"
#include "remote/HttpRoute.h"
#include "remote/RemoteLimits.h"

#include <QTest>

using namespace sorvan::remote;

// Checks the HTTP front in three steps without a socket: raw bytes go into ReadHttpRequest, its
// result goes into RouteRequest together with the list of allowed hosts, and HttpResponseBytes is
// checked separately for the headers it writes. Data tables hold the requests and expected
// results, and short slots run each row through the functions. The rows share one host list and
// two builders of request text, and no test changes them, so the tests do not depend on each
// other's order. The routes are checked for plain HTTP and again for HTTPS, where the accepted
// origin changes its scheme.
Q_DECLARE_METATYPE(RequestVerdict)

namespace {

// One list serves all the routing rows, so their expected statuses depend on these entries and on
// port 8047. The rows expect the scoped address to match as [fe80::1]:8047, with brackets and
// without %eth0, and Lab-PC to match as lab-pc:8047.
const std::vector<std::string> Hosts = AllowedHosts({"192.168.1.20", "fe80::1%eth0", "127.0.0.1"}, {"Lab-PC"}, 8047);

// Headers must bring their own CRLF, because the last "\r\n" here is the blank line that ends the
// head. With empty headers the result is a request line and a blank line, which is how the row
// without a Host is made.
QByteArray Get(const QByteArray& target, const QByteArray& headers) {
    return "GET " + target + " HTTP/1.1\r\n" + headers + "\r\n";
}

// Connection holds a list, so the reader has to find the Upgrade token among others rather than
// compare the whole value. The text ends in CRLF and can be joined to other headers in Get.
const QByteArray Upgrade = "Upgrade: websocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";

} // namespace

// Qt Test finds the tests through the private slots and pairs a slot with its table by name:
// reads_data fills the rows for reads. Renaming one of a pair without the other leaves the test
// without its rows.
class TestRemoteHttp : public QObject {
    Q_OBJECT
private slots:
    // Path, host and upgrade are compared for Complete rows only; the other rows still fill these
    // columns because a row needs a value for each column.
    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RequestVerdict>("verdict");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<bool>("upgrade");
        using V = RequestVerdict;
        const QByteArray host = "Host: 192.168.1.20:8047\r\n";
        QTest::newRow("page") << Get("/", host) << V::Complete << QByteArray("/") << QByteArray("192.168.1.20:8047") << false;
        QTest::newRow("query dropped") << Get("/remote.js?v=2", host) << V::Complete << QByteArray("/remote.js")
                                       << QByteArray("192.168.1.20:8047") << false;
        // The blanks and the tab around the value go and the letters become lower case, giving
        // lab-pc:8047, the form in which the routing rows match a host.
        QTest::newRow("host lower case, blanks trimmed") << Get("/", "Host:  LAB-PC:8047 \t\r\n") << V::Complete
                                                         << QByteArray("/") << QByteArray("lab-pc:8047") << false;
        QTest::newRow("upgrade") << Get("/ws", host + Upgrade) << V::Complete << QByteArray("/ws")
                                 << QByteArray("192.168.1.20:8047") << true;
        // An Upgrade header alone does not make a WebSocket request: without Connection naming it,
        // the request is still Complete but the flag stays false.
        QTest::newRow("upgrade without connection") << Get("/ws", host + "Upgrade: websocket\r\n") << V::Complete
                                                    << QByteArray("/ws") << QByteArray("192.168.1.20:8047") << false;
        QTest::newRow("nothing yet") << QByteArray() << V::Incomplete << QByteArray() << QByteArray() << false;
        // The header line has its CRLF but no empty line follows, so the reader must ask for more
        // bytes rather than judge the request.
        QTest::newRow("no blank line yet") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\n") << V::Incomplete
                                           << QByteArray() << QByteArray() << false;
        // The 48 is the rest of the head: 16 bytes of request line, 25 of Host line, 3 of "X: ", 2
        // ending that line and 2 for the blank line. The head is thus exactly MaxRequestHeadBytes
        // long and still accepted. A change to the host or the target changes this number.
        QTest::newRow("head at the limit") << Get("/", host + "X: " + QByteArray(int(MaxRequestHeadBytes) - 48, 'a') + "\r\n")
                                           << V::Complete << QByteArray("/") << QByteArray("192.168.1.20:8047") << false;
        QTest::newRow("head one over the limit")
            << Get("/", host + "X: " + QByteArray(int(MaxRequestHeadBytes) - 47, 'a') + "\r\n") << V::TooLarge
            << QByteArray() << QByteArray() << false;
        // No blank line ever comes here, so the verdict must be TooLarge and not Incomplete;
        // otherwise a caller would go on collecting bytes without end.
        QTest::newRow("endless header") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(int(MaxRequestHeadBytes), 'a')
                                        << V::TooLarge << QByteArray() << QByteArray() << false;
        QByteArray many;
        // The <= is meant: it gives MaxHeaderLines + 1 lines, and the Host line comes on top.
        for (int i = 0; i <= MaxHeaderLines; ++i)
            many += "X: 1\r\n";
        QTest::newRow("too many lines") << Get("/", host + many) << V::TooLarge << QByteArray() << QByteArray() << false;
        QTest::newRow("post") << QByteArray("POST / HTTP/1.1\r\n" + host + "\r\n") << V::MethodNotAllowed
                              << QByteArray() << QByteArray() << false;
        QTest::newRow("http/1.0") << QByteArray("GET / HTTP/1.0\r\n" + host + "\r\n") << V::VersionNotSupported
                                  << QByteArray() << QByteArray() << false;
        // Each entry breaks one rule of the request's form. The blank after \x01 ends the hex
        // escape, which would otherwise take in the b, and the explicit length 8 carries the zero
        // byte that a plain literal would be cut at. The two body headers are refused even on a
        // GET.
        const QList<QByteArray> bad{
            Get("/", ""),                                         // no Host
            Get("/", host + host),                                // two Hosts
            Get("/", "Host:\r\n"),                                // empty Host
            Get("/", host + "Origin: http://a\r\nOrigin: http://b\r\n"),
            QByteArray("GET  / HTTP/1.1\r\n" + host + "\r\n"),   // two blanks
            QByteArray("GET / HTTP/1.1 x\r\n" + host + "\r\n"),  // four parts
            QByteArray("GET /\r\n" + host + "\r\n"),             // no version
            QByteArray("GET / HTTQ/1.1\r\n" + host + "\r\n"),
            Get("http://a/", host),                               // absolute form
            Get("*", host),
            Get("/a b", host),
            Get("/", host + " folded\r\n"),
            Get("/", host + "No colon\r\n"),
            Get("/", host + "Bad name: x\r\n"),
            Get("/", host + "X: a\x01 b\r\n"),
            Get("/", host + QByteArray("X: a\0b\r\n", 8)),
            QByteArray("GET / HTTP/1.1\n" + host + "\r\n"),      // bare line feed
            Get("/", host + "X: a\rb\r\n"),                       // bare carriage return
            Get("/", host + "Content-Length: 5\r\n"),
            Get("/", host + "Transfer-Encoding: chunked\r\n"),
            QByteArray("\r\n\r\n"),
        };
        // Rows are named by position, so "bad 8" is the absolute-form target; an entry added in
        // the middle renumbers those after it.
        for (int i = 0; i < bad.size(); ++i)
            QTest::addRow("bad %d", i)
                << bad[i] << V::BadRequest << QByteArray() << QByteArray() << false;
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(RequestVerdict, verdict);
        // The view is built with the size, not from a bare pointer, so a zero byte inside the
        // request reaches the reader.
        const RequestRead read = ReadHttpRequest(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QCOMPARE(read.verdict, verdict);
        if (verdict == RequestVerdict::Complete) {
            QFETCH(QByteArray, path);
            QFETCH(QByteArray, host);
            QFETCH(bool, upgrade);
            QCOMPARE(QByteArray::fromStdString(read.request.path), path);
            QCOMPARE(QByteArray::fromStdString(read.request.host), host);
            QCOMPARE(read.request.websocketUpgrade, upgrade);
            // These rows end at their blank line, so the length consumed has to be the whole
            // input.
            QCOMPARE(read.length, std::size_t(bytes.size()));
        }
    }
    // Whatever follows the blank line is not the request's: the WebSocket's own bytes.
    void stops_at_the_blank_line() {
        const QByteArray head = Get("/ws", "Host: 127.0.0.1:8047\r\n" + Upgrade);
        // Seven bytes follow the head. The length must stop at head.size(), so that a caller can
        // hand on the rest from there.
        const QByteArray bytes = head + "\x81\x05hello";
        const RequestRead read = ReadHttpRequest(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QCOMPARE(read.verdict, RequestVerdict::Complete);
        QCOMPARE(read.length, std::size_t(head.size()));
    }

    void routes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("resource");
        const QByteArray host = "Host: 192.168.1.20:8047\r\n";
        const QByteArray origin = "Origin: http://192.168.1.20:8047\r\n";
        QTest::newRow("page") << Get("/", host) << 200 << QByteArray(":/remote/page/index.html");
        QTest::newRow("script") << Get("/remote.js", host) << 200 << QByteArray(":/remote/page/remote.js");
        QTest::newRow("style, same origin") << Get("/remote.css", host + origin) << 200 << QByteArray(":/remote/page/remote.css");
        QTest::newRow("ipv6 literal") << Get("/", "Host: [FE80::1]:8047\r\n") << 200 << QByteArray(":/remote/page/index.html");
        QTest::newRow("admin's name") << Get("/", "Host: lab-pc:8047\r\n") << 200 << QByteArray(":/remote/page/index.html");
        QTest::newRow("websocket") << Get("/ws", host + origin + Upgrade) << 101 << QByteArray();
        // A WebSocket must name its origin, while the page row above passes without one.
        QTest::newRow("websocket, no origin") << Get("/ws", host + Upgrade) << 403 << QByteArray();
        QTest::newRow("websocket, other origin") << Get("/ws", host + "Origin: http://evil.example\r\n" + Upgrade) << 403 << QByteArray();
        QTest::newRow("websocket, https origin") << Get("/ws", host + "Origin: https://192.168.1.20:8047\r\n" + Upgrade) << 403 << QByteArray();
        QTest::newRow("websocket, origin without port") << Get("/ws", host + "Origin: http://192.168.1.20\r\n" + Upgrade) << 403 << QByteArray();
        QTest::newRow("websocket, null origin") << Get("/ws", host + "Origin: null\r\n" + Upgrade) << 403 << QByteArray();
        QTest::newRow("ws without upgrade") << Get("/ws", host + origin) << 400 << QByteArray();
        QTest::newRow("upgrade elsewhere") << Get("/", host + origin + Upgrade) << 400 << QByteArray();
        QTest::newRow("page fetched by another site") << Get("/", host + "Origin: http://evil.example\r\n") << 403 << QByteArray();
        QTest::newRow("rebound name") << Get("/", "Host: evil.example:8047\r\n") << 421 << QByteArray();
        QTest::newRow("other port") << Get("/", "Host: 192.168.1.20:80\r\n") << 421 << QByteArray();
        // The port is part of the match: 8047 is not HTTP's default, so a Host without it is not
        // in the list.
        QTest::newRow("no port") << Get("/", "Host: 192.168.1.20\r\n") << 421 << QByteArray();
        QTest::newRow("scope left in") << Get("/", "Host: [fe80::1%eth0]:8047\r\n") << 421 << QByteArray();
        // Origin and Host agree here, so comparing the two would let it through. The 421 shows
        // that the host list is asked first and decides.
        QTest::newRow("websocket, rebound name") << Get("/ws", "Host: evil.example:8047\r\nOrigin: http://evil.example:8047\r\n" + Upgrade) << 421 << QByteArray();
        QTest::newRow("unknown path") << Get("/etc/passwd", host) << 404 << QByteArray();
        // Paths are matched as they were sent: neither dot segments nor %2E are resolved into
        // /remote.js, so both rows end in 404.
        QTest::newRow("dot segments") << Get("/../remote.js", host) << 404 << QByteArray();
        QTest::newRow("encoded") << Get("/remote%2Ejs", host) << 404 << QByteArray();
        // These bytes fill the limit exactly and hold no blank line, so no complete head can fit
        // any more; a head of the same length that ends in its blank line is accepted.
        QTest::newRow("too large") << QByteArray(int(MaxRequestHeadBytes), 'a') << 431 << QByteArray();
        QTest::newRow("post") << QByteArray("POST / HTTP/1.1\r\n" + host + "\r\n") << 405 << QByteArray();
        QTest::newRow("http/2") << QByteArray("GET / HTTP/2.0\r\n" + host + "\r\n") << 505 << QByteArray();
    }
    void routes() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QByteArray, resource);
        const Route route = RouteRequest(ReadHttpRequest(std::string_view(bytes.constData(), std::size_t(bytes.size()))), Hosts);
        QCOMPARE(route.status, status);
        // The kind follows from the status: 200 serves a file, 101 upgrades, and the remaining
        // statuses refuse. The file pointer may be null when nothing is served, so it is tested
        // before use and stands for an empty resource.
        QCOMPARE(route.kind, status == 200 ? RouteKind::Serve : status == 101 ? RouteKind::Upgrade : RouteKind::Refuse);
        QCOMPARE(route.file ? QByteArray(route.file->resource.data(), qsizetype(route.file->resource.size())) : QByteArray(), resource);
    }

    // Over HTTPS a page's origin is https:// and its Host; an http:// origin is another site.
    void routes_over_https_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QByteArray host = "Host: 192.168.1.20:8047\r\n";
        QTest::newRow("page") << Get("/", host) << 200;
        QTest::newRow("script, same origin") << Get("/remote.js", host + "Origin: https://192.168.1.20:8047\r\n") << 200;
        QTest::newRow("script, http origin") << Get("/remote.js", host + "Origin: http://192.168.1.20:8047\r\n") << 403;
        QTest::newRow("websocket, https origin") << Get("/ws", host + "Origin: https://192.168.1.20:8047\r\n" + Upgrade)
                                                 << 101;
        QTest::newRow("websocket, http origin") << Get("/ws", host + "Origin: http://192.168.1.20:8047\r\n" + Upgrade)
                                                << 403;
        // lab-pc:8047 is an allowed host, yet the origin must equal this request's own Host, not
        // just any entry of the list.
        QTest::newRow("websocket, https origin of another host")
            << Get("/ws", host + "Origin: https://lab-pc:8047\r\n" + Upgrade) << 403;
        QTest::newRow("rebound name") << Get("/", "Host: evil.example:8047\r\n") << 421;
    }
    void routes_over_https() {
        QFETCH(QByteArray, bytes);
        const Route route = RouteRequest(ReadHttpRequest(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                                         Hosts, Transport::Https);
        QTEST(route.status, "status");
    }

    void https_page_connects_to_its_wss_address() {
        const QByteArray bytes = HttpResponseBytes(200, "192.168.1.20:8047", "text/html; charset=utf-8", "<p>",
                                                   Transport::Https);
        QVERIFY(bytes.contains("; connect-src wss://192.168.1.20:8047; "));
        QVERIFY(!bytes.contains("ws://192.168.1.20"));
    }

    void allowed_hosts_on_the_default_port() {
        const auto hosts = AllowedHosts({"10.0.0.5"}, {}, 80);
        // Browsers leave the default port out of Host, so port 80 yields both forms, the one with
        // the port first; the comparison includes that order. The extra parentheses keep the
        // commas inside one macro argument.
        QCOMPARE(hosts, (std::vector<std::string>{"10.0.0.5:80", "10.0.0.5"}));
    }

    void response_keeps_the_page_to_itself() {
        const QByteArray bytes = HttpResponseBytes(200, "192.168.1.20:8047", "text/html; charset=utf-8", "<p>");
        QVERIFY(bytes.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(bytes.endsWith("\r\n\r\n<p>"));
        // Each expected header includes its CRLF, so extra text after the value fails the test;
        // the order of the headers is left open. Content-Length 3 is the size of "<p>".
        for (const QByteArray& header :
             {QByteArray("Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; "
                         "img-src 'self' data:; connect-src ws://192.168.1.20:8047; frame-ancestors 'none'; "
                         "base-uri 'none'; form-action 'none'\r\n"),
              QByteArray("X-Frame-Options: DENY\r\n"), QByteArray("Referrer-Policy: no-referrer\r\n"),
              QByteArray("Cache-Control: no-store\r\n"), QByteArray("Content-Length: 3\r\n"),
              QByteArray("Content-Type: text/html; charset=utf-8\r\n"), QByteArray("Connection: close\r\n")})
            QVERIFY2(bytes.contains(header), header.constData());
        // Without a host there is no address to connect to, so the policy falls back to 'none'.
        const QByteArray refusal = HttpResponseBytes(403, {});
        QVERIFY(refusal.startsWith("HTTP/1.1 403 Forbidden\r\n"));
        QVERIFY(refusal.contains("connect-src 'none';"));
    }
};

// No application object is created, which suits these synchronous calls; a test that needs an
// event loop needs another main macro.
QTEST_APPLESS_MAIN(TestRemoteHttp)
#include "tst_remote_http.moc"
