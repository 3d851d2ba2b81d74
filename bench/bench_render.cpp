// Render speed of the console: RenderState plus the paint of the whole window, per frame of changing lamps.
// Usage: bench_render [frames]. Run with QT_QPA_PLATFORM=offscreen, or under xvfb-run for a real X server.
//
// A control unit can send a status frame every 3.44 ms at 115200 baud, 8N2 (36 bytes x 11 bits); the
// console should keep up with half of that to spare.
#include "console/TProgram.h"
#include "link/LinkControl.h"
#include "protocol/KeyTable.h"

#include <QApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class NoLink : public sorvan::LinkControl {
public:
    void SendCommand(std::string_view, bool) override {}
    void SendLinkKey() override {}
    void StartConnect() override {}
    void StartTestSelected() override {}
    std::optional<QStringList> ListSerialPorts() override { return QStringList{}; }
    QString CurrentPort() const override { return {}; }
    void SetCurrentPort(const QString&) override {}
};

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Figures {
    double median, p99, max;
};

Figures Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, std::size_t(q * double(samples.size())))]; };
    return {at(0.5), at(0.99), samples.back()};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000;

    NoLink link;
    sorvan::TProgram window(link);
    window.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();

    // Changing images: every flag random in each frame, so that most lamps, the pair pictures and the
    // route monitor change from one frame to the next.
    QRandomGenerator random(3441);
    std::vector<sorvan::TStateImage> images(512);
    for (auto& image : images)
        for (auto& flag : image)
            flag = random.bounded(2);

    // Warm-up: every picture role is rendered into its pixmap once, every caption laid out once.
    for (const auto& image : images) {
        window.RenderState(image);
        QApplication::processEvents();
    }

    // A frame as the program runs it: RenderState marks the whole window for painting and sets every
    // control; the event loop then paints the window, once. Both are timed, until the paint is done.
    std::vector<double> renderOnly, renderAndPaint;
    renderOnly.reserve(std::size_t(frames));
    renderAndPaint.reserve(std::size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const auto& image = images[std::size_t(i) % images.size()];
        const auto start = Clock::now();
        window.RenderState(image);
        const auto rendered = Clock::now();
        QApplication::processEvents();
        const auto painted = Clock::now();
        renderOnly.push_back(Microseconds(rendered - start));
        renderAndPaint.push_back(Microseconds(painted - start));
    }

    // For comparison: a paint of the whole window when nothing changed.
    std::vector<double> paintOnly;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        window.repaint();
        paintOnly.push_back(Microseconds(Clock::now() - start));
    }

    constexpr double framePeriodUs = 36.0 * 11.0 / 115200.0 * 1e6; // 3437.5 us
    constexpr double budgetUs = framePeriodUs / 2;
    const Figures render = Summarise(renderOnly);
    const Figures total = Summarise(renderAndPaint);
    std::printf("platform %s, %d frames of changing lamps\n", qPrintable(QGuiApplication::platformName()), frames);
    std::printf("RenderState alone:          median %7.1f us  p99 %7.1f us  max %7.1f us\n", render.median,
                render.p99, render.max);
    std::printf("RenderState + window paint: median %7.1f us  p99 %7.1f us  max %7.1f us\n", total.median,
                total.p99, total.max);
    const Figures paint = Summarise(paintOnly);
    std::printf("window paint, no change:    median %7.1f us  p99 %7.1f us  max %7.1f us\n", paint.median,
                paint.p99, paint.max);
    std::printf("frame period %.1f us, budget (half) %.1f us: p99 uses %.1f%% of the budget, median %.1f%%;"
                " the median is %.1fx under the frame period\n",
                framePeriodUs, budgetUs, 100.0 * total.p99 / budgetUs, 100.0 * total.median / budgetUs,
                framePeriodUs / total.median);
    return total.p99 <= budgetUs ? 0 : 1;
}
