// Link latencies over pseudo-terminals against the simulated unit, as medians:
//   - a port test of a unit that answers the first probe, and of a silent one;
//   - the UI thread's time to replace a finished worker, and a running one;
//   - SendCommand to the key's arrival at the unit; a frame's write to its arrival at the frame sink;
// beside the wire time of the same bytes at 115200 baud, 8N2 (11 bits a character).
// Usage: bench_link [runs]
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "protocol/KeyTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace sorvan;
using namespace sorvan::test;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double WireMs(std::size_t characters) {
    return double(characters) * 11.0 / 115200.0 * 1000.0;
}

// Serves what is there and pauses a little: for waits on a state that no event announces.
void ServeEvents() {
    QCoreApplication::processEvents();
    QThread::usleep(200);
}

// Waits in an event loop, as the application's UI thread does, until the connect slot's worker has ended
// and no job waits to follow it. A job's end reaches this thread as an event, so the loop sleeps until one
// comes rather than looking every so often.
void WaitFinished(LinkUnderTest& l) {
    while (l.link.ConnectJobActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;

    UnitOnPty unit;
    UnitOnPty silent({.silent = true}, "silent");
    LinkUnderTest l;

    // Port tests, timed on the worker from the start of the job to its end.
    std::vector<double> answering, silentTests, replaceFinished, replaceRunning;
    for (int i = 0; i < runs; ++i) {
        l.link.SetCurrentPort(unit.Port());
        const auto start = Clock::now();
        l.link.StartTestSelected();
        WaitFinished(l);
        answering.push_back(Ms(Clock::now() - start));
        // The worker has ended: replacing it should cost the UI thread next to nothing.
        const auto replace = Clock::now();
        l.link.StartTestSelected();
        replaceFinished.push_back(Ms(Clock::now() - replace));
        WaitFinished(l);
    }
    l.link.SetCurrentPort(silent.Port());
    for (int i = 0; i < std::min(runs, 3); ++i) {
        auto start = Clock::now();
        l.link.StartTestSelected();
        WaitFinished(l);
        silentTests.push_back(Ms(Clock::now() - start));
        // Replacing a worker whose job is running: the old job is asked to stop, the UI thread waits for
        // neither.
        const auto texts = l.view.statusTexts.size();
        l.link.StartTestSelected();
        while (l.view.statusTexts.size() == texts) // its job has begun
            ServeEvents();
        start = Clock::now();
        l.link.StartTestSelected();
        replaceRunning.push_back(Ms(Clock::now() - start));
        WaitFinished(l); // the running job, and the one that followed it
    }
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    WaitFinished(l);

    // SendCommand to the key's arrival at the unit.
    std::atomic<Clock::rep> keyArrived{0};
    unit.Run([&](sim::SimulatedUnit& u) {
        QObject::connect(
            &u, &sim::SimulatedUnit::KeyReceived, &u,
            [&](int) { keyArrived = Clock::now().time_since_epoch().count(); }, Qt::DirectConnection);
    });
    std::vector<double> toWire;
    const std::size_t framesBefore = l.frames.size();
    for (int i = 0; i < runs * 5; ++i) {
        keyArrived = 0;
        const auto start = Clock::now();
        l.link.SendCommand("ST08D ST08U", false);
        while (keyArrived == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        toWire.push_back(Ms(Clock::duration(keyArrived.load()) - start.time_since_epoch()));
        while (l.frames.size() < framesBefore + std::size_t(i) + 1)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // A frame's write at the unit to its arrival at the frame sink.
    std::vector<double> toSink;
    const QByteArray frame("L0=80;L1=80;L2=44;L3=00;L4=00;L5=00;");
    for (int i = 0; i < runs * 5; ++i) {
        const std::size_t before = l.frames.size();
        Clock::time_point written;
        unit.Run([&](sim::SimulatedUnit& u) {
            written = Clock::now();
            u.SendRaw(frame);
        });
        Clock::time_point arrived;
        while (l.frames.size() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        arrived = Clock::now();
        toSink.push_back(Ms(arrived - written));
    }

    std::printf("link benchmark, medians over pseudo-terminals (%d runs; %zu for one-way times)\n", runs,
                toWire.size());
    std::printf("  port test, unit answers the first probe : %8.2f ms   (before: a fixed 500 ms wait)\n",
                Median(answering));
    std::printf("  port test, silent unit (two probes)     : %8.2f ms\n", Median(silentTests));
    std::printf("  replacing a finished worker (UI thread) : %8.3f ms   (before: 100 ms)\n",
                Median(replaceFinished));
    std::printf("  replacing a running worker (UI thread)  : %8.3f ms   (the new job follows the old one)\n",
                Median(replaceRunning));
    std::printf("  SendCommand -> key at the unit          : %8.3f ms   wire time of 11 chars: %.2f ms\n",
                Median(toWire), WireMs(KeyCommandLength));
    std::printf("  frame written -> frame sink             : %8.3f ms   wire time of 36 chars: %.2f ms\n",
                Median(toSink), WireMs(FrameLength));
    return 0;
}
