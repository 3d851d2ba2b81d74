// Render speed of the console: RenderState plus the paint that follows it, per frame of changing lamps.
// Usage: bench_render [frames] [--pointer-away] [--scale F]. Run with QT_QPA_PLATFORM=offscreen, or under
// xvfb-run for a real X server; there the pointer rests over the window unless --pointer-away moves it off
// first. --scale draws the console F times its designed size (the window made that much larger).
//
// A control unit can send a status frame every 3.44 ms at 115200 baud, 8N2 (36 bytes x 11 bits); the
// console should keep up with half of that to spare.
//
// Under valgrind --tool=callgrind each stream's instructions are dumped apart ("random", "keys", "repaint"):
// divided by the frames, a load-independent cost per frame to compare two builds by.
#include "FakeLinkControl.h"
#include "console/ConsoleWindow.h"
#include "protocol/KeyTable.h"

#include <QApplication>
#include <QCursor>
#include <QRandomGenerator>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SORVAN_CALLGRIND_ZERO() CALLGRIND_ZERO_STATS
#define SORVAN_CALLGRIND_DUMP(what) CALLGRIND_DUMP_STATS_AT(what)
#else
#define SORVAN_CALLGRIND_ZERO()
#define SORVAN_CALLGRIND_DUMP(what)
#endif

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// CPU time of this thread: on a machine shared with other work, wall time also counts the slices in which
// the scheduler ran someone else; CPU time counts only ours.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

struct Figures {
    double median, p99, max;
};

Figures Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, std::size_t(q * double(samples.size())))];
    };
    return {at(0.5), at(0.99), samples.back()};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int frames = 5000;
    bool pointerAway = false;
    double scale = 1.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pointer-away") == 0)
            pointerAway = true;
        else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = std::max(1.0, std::atof(argv[++i]));
        else
            frames = std::max(100, std::atoi(argv[i]));
    }

    FakeLinkControl link;
    sorvan::ConsoleWindow window(link);
    // With the pointer over the window, Qt asks the X server where it is whenever a widget is shown.
    if (pointerAway)
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    window.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    if (scale != 1.0) {
        // The console's area grows by the factor; menu and status bar keep their heights.
        const QSize console(675, 450);
        window.resize(window.size() + QSize(int(console.width() * (scale - 1.0) + 0.5),
                                            int(console.height() * (scale - 1.0) + 0.5)));
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }

    // Two streams of changing images. The worst case: every flag random in each frame, so that about half
    // of all lamps, the pair pictures and the route monitor change from one frame to the next. And a
    // teacher at work: each frame differs from the one before in one to three flags, as a key changes.
    QRandomGenerator random(3441);
    std::vector<sorvan::TStateImage> images(512);
    for (auto& image : images)
        for (auto& flag : image)
            flag = random.bounded(2);
    std::vector<sorvan::TStateImage> steps(512);
    sorvan::TStateImage state{};
    for (auto& image : steps) {
        for (int n = 1 + int(random.bounded(3)); n > 0; --n)
            state[random.bounded(48)] ^= 1;
        image = state;
    }

    // Warm-up: every picture role is rendered into its pixmap once, every caption laid out once.
    for (const auto& image : images) {
        window.RenderState(image);
        QApplication::processEvents();
    }

    // A frame as the program runs it: RenderState sets every picture and label and marks what changed for
    // painting; the event loop then paints it, once. Both are timed, until the paint is done.
    struct Stream {
        std::vector<double> render, total, cpu;
    };
    const auto run = [&](const std::vector<sorvan::TStateImage>& stream) {
        Stream times;
        for (int i = 0; i < frames; ++i) {
            const auto& image = stream[std::size_t(i) % stream.size()];
            const double cpuStart = ThreadCpuMicroseconds();
            const auto start = Clock::now();
            window.RenderState(image);
            const auto rendered = Clock::now();
            QApplication::processEvents();
            const auto painted = Clock::now();
            times.cpu.push_back(ThreadCpuMicroseconds() - cpuStart);
            times.render.push_back(Microseconds(rendered - start));
            times.total.push_back(Microseconds(painted - start));
        }
        return times;
    };
    SORVAN_CALLGRIND_ZERO();
    const Stream random48 = run(images);
    SORVAN_CALLGRIND_DUMP("random");
    const Stream keys = run(steps);
    SORVAN_CALLGRIND_DUMP("keys");

    // For comparison: a paint of the whole window when nothing changed.
    std::vector<double> paintOnly;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        window.repaint();
        paintOnly.push_back(Microseconds(Clock::now() - start));
    }
    SORVAN_CALLGRIND_DUMP("repaint");

    constexpr double framePeriodUs = 36.0 * 11.0 / 115200.0 * 1e6; // 3437.5 us
    constexpr double budgetUs = framePeriodUs / 2;
    const auto print = [](const char* what, const Figures& f) {
        std::printf("%-46s median %7.1f us  p99 %7.1f us  max %7.1f us\n", what, f.median, f.p99, f.max);
    };
    std::printf("platform %s, %d frames a stream%s, console scale %.2f (window %dx%d)\n",
                qPrintable(QGuiApplication::platformName()), frames,
                pointerAway ? ", pointer away from the window" : "", window.ConsoleScale(), window.width(),
                window.height());
    const Figures worst = Summarise(random48.total);
    const Figures typical = Summarise(keys.total);
    print("every flag random: RenderState alone", Summarise(random48.render));
    print("every flag random: RenderState + paint", worst);
    print("every flag random: RenderState + paint, CPU", Summarise(random48.cpu));
    print("1-3 flags change: RenderState alone", Summarise(keys.render));
    print("1-3 flags change: RenderState + paint", typical);
    print("1-3 flags change: RenderState + paint, CPU", Summarise(keys.cpu));
    print("whole window paint, nothing changed", Summarise(paintOnly));
    std::printf("frame period %.1f us, budget (half) %.1f us\n", framePeriodUs, budgetUs);
    std::printf("every flag random: p99 %.0f%% of the budget (%.2fx under it), median %.0f%% (%.2fx)\n",
                100.0 * worst.p99 / budgetUs, budgetUs / worst.p99, 100.0 * worst.median / budgetUs,
                budgetUs / worst.median);
    const Figures worstCpu = Summarise(random48.cpu);
    std::printf("every flag random, CPU time: p99 %.0f%% of the budget (%.2fx under it)\n",
                100.0 * worstCpu.p99 / budgetUs, budgetUs / worstCpu.p99);
    std::printf("1-3 flags change: p99 %.0f%% of the budget (%.2fx under it), median %.0f%% (%.2fx)\n",
                100.0 * typical.p99 / budgetUs, budgetUs / typical.p99, 100.0 * typical.median / budgetUs,
                budgetUs / typical.median);
    return worst.p99 <= budgetUs ? 0 : 1;
}
