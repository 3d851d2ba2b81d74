// How long a set-up of 24 changes (every student switched on) takes against the simulated unit over a
// pseudo-terminal, through the real link, beside the time the unit itself takes to answer 24 keys. The
// unit answers each key after MS milliseconds, standing in for the wire (a key and its frame take 4.49 ms
// at 115200 baud, 8N2): a set-up that waits only for each frame stays within a few per cent of 24 x MS.
// Usage: bench_setup [runs] [MS]
#include "LinkUnderTest.h"
#include "UnitOnPty.h"
#include "lessonui/KeyPath.h"
#include "lessonui/SetupController.h"
#include "protocol/KeyTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace sorvan;
using namespace sorvan::test;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int answerMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 5;

    UnitOnPty unit;
    LinkUnderTest l;
    KeyPath path(l.link);
    SetupController setups(path, {});
    QObject::connect(&l.link, &LinkController::FrameReceived, &l.receiver,
                     [&](const QByteArray&, const TStateImage& image) { setups.OnFrame(image); });
    if (!l.ConnectTo(unit.Port())) {
        std::fprintf(stderr, "bench_setup: the simulated unit did not answer\n");
        return 1;
    }
    unit.SetMisbehaviour({.delayMs = answerMs});

    Setup everyone;
    everyone.name = "every student";
    for (int s = 1; s <= StudentCount; ++s)
        everyone.wanted[std::size_t(StudentFlag(s))] = true;

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // All lamps off, and the console has seen it.
        unit.Run([](sim::SimulatedUnit& u) { u.State().SetImage(TStateImage{}); });
        const auto frames = l.frames.size();
        l.link.SendLinkKey();
        if (!QTest::qWaitFor([&] { return l.frames.size() > frames; }, Long))
            return 1;
        // A loop of its own that ends with the set-up: QTest::qWaitFor would sleep 10 ms between its looks
        // and so add its own pauses between the frames.
        QEventLoop loop;
        SetupEnd end = SetupEnd::Running;
        const auto connection =
            QObject::connect(&setups, &SetupController::Ended, [&](const QString&, SetupEnd e) {
                end = e;
                loop.quit();
            });
        QTimer::singleShot(Long, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        setups.Apply(everyone);
        if (end == SetupEnd::Running)
            loop.exec();
        if (end != SetupEnd::Reached) {
            std::fprintf(stderr, "bench_setup: the set-up did not reach its state\n");
            return 1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        QObject::disconnect(connection);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double unitTime = 24.0 * answerMs;
    std::printf("set-up of 24 changes, %d runs: median %.1f ms (min %.1f, max %.1f)\n", runs, median,
                times.front(), times.back());
    if (answerMs > 0)
        std::printf("the unit's own answer time, 24 x %d ms = %.0f ms: ratio %.3f\n", answerMs, unitTime,
                    median / unitTime);
    return 0;
}
