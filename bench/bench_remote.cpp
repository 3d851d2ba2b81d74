// The remote's latency in a real browser on loopback: from a tap on the page to its key handed to the
// link, and from a frame reaching the console to the page's lamp changing. Prints median and p99 of each.
// The page's own clock (performance.timeOrigin + performance.now()) and this process's system clock are
// the same machine's, so the two sides' times compare directly.
//     bench_remote [runs]
#include "HeadlessBrowser.h"
#include "RemoteTestSupport.h"
#include "UnitConsole.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <vector>

using namespace sorvan;
using namespace sorvan::test;

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, std::size_t(double(ms.size()) * 0.99))];
    std::printf("%-34s median %6.2f ms   p99 %6.2f ms   (%zu runs)\n", what, median, p99, ms.size());
}

// Runs the event loop until done, without the sleeps of QTest's waits, so that the times this thread
// takes are the program's own.
bool WaitUntil(const std::function<bool()>& done, int ms = Long) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    if (!done())
        loop.exec();
    return done();
}

bool Fail(const char* why) {
    std::fprintf(stderr, "bench_remote: %s\n", why);
    return false;
}

bool Run(int runs) {
    UnitConsole console;
    if (!console.l.ConnectTo(console.unit.Port()))
        return Fail("the simulated unit did not answer");
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    ServerUnderTest server(console, port, {"lab.test"});
    console.service = &server.service;
    HeadlessBrowser browser;
    if (!browser.Start(QStringLiteral("MAP lab.test 127.0.0.1")))
        return Fail("chromium-headless-shell did not start");
    DevToolsPage page;
    if (!page.Open(browser.PageSocketUrl()) || !server.OpenPairing())
        return Fail("no DevTools page");
    page.Call(QStringLiteral("Page.navigate"), {{"url", QStringLiteral("http://lab.test:%1/#p=%2").arg(port).arg(server.secret)}});
    if (!page.WaitFor(QStringLiteral("document.readyState === 'complete' && !document.getElementById('pairing').hidden")))
        return Fail("the page did not load");
    page.Evaluate(QStringLiteral("document.getElementById('pair-form').requestSubmit(); true"));
    if (!QTest::qWaitFor([&] { return server.request != 0; }, Long))
        return Fail("no pairing request");
    server.service.AnswerApproval(server.request, true);
    if (!page.WaitFor(QStringLiteral("!document.getElementById('console').hidden && document.getElementById('veil').hidden")))
        return Fail("the page did not show the console");
    // The page notes when a seat is tapped and when its lamp changes.
    page.Evaluate(QStringLiteral(
        "window.tapAt = 0; window.lampAt = 0;"
        "const seat = document.querySelectorAll('#seats button')[6];"
        "seat.addEventListener('click', () => { window.tapAt = performance.timeOrigin + performance.now(); }, true);"
        "new MutationObserver(() => { window.lampAt = performance.timeOrigin + performance.now(); })"
        ".observe(seat, { attributes: true, attributeFilter: ['aria-pressed'] }); true"));

    double keySentAt = 0;
    double frameAt = 0;
    QObject::connect(&server.service, &RemoteService::WishDecided, [&] { keySentAt = NowMs(); });
    QObject::connect(&console.l.link, &LinkController::FrameReceived, [&] { frameAt = NowMs(); });
    std::vector<double> taps;
    std::vector<double> lamps;
    for (int i = 0; i < runs; ++i) {
        keySentAt = 0;
        frameAt = 0;
        page.Evaluate(QStringLiteral("window.lampAt = 0; true"));
        page.Post(QStringLiteral("Runtime.evaluate"),
                  {{"expression", "document.querySelectorAll('#seats button')[6].click()"}});
        if (!WaitUntil([&] { return keySentAt != 0 && frameAt != 0; }))
            return Fail("no key or no frame");
        WaitUntil([] { return false; }, 30); // the lamp follows within that, as the page's own clock says
        if (page.Evaluate(QStringLiteral("window.lampAt")).toDouble() == 0)
            return Fail("no lamp");
        taps.push_back(keySentAt - page.Evaluate(QStringLiteral("window.tapAt")).toDouble());
        lamps.push_back(page.Evaluate(QStringLiteral("window.lampAt")).toDouble() - frameAt);
        WaitUntil([] { return false; }, 90); // below the wish rate: 10 a second
    }
    Report("tap on the page -> key to the link", taps);
    Report("frame at the console -> lamp on page", lamps);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    return Run(runs) ? 0 : 1;
}
