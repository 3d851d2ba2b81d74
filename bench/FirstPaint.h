// Shared by the start-up benchmarks: quits the application right after a window's first frame is painted,
// and reports how long after BENCH_T0 (nanoseconds of the realtime clock, set by the launching script)
// that frame was complete, and the peak resident set of the process.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The window's own paint event comes before any of its children is drawn: the frame is
            // complete (every widget painted, the backing store flushed) when the event loop next turns.
            QTimer::singleShot(0, qApp, [this] {
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch()).count();
                const char* t0 = std::getenv("BENCH_T0");
                paintMs_ = t0 ? double(now - std::atoll(t0)) / 1e6 : -1;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
    void Report() const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first-paint-ms %.1f peak-rss-kib %ld\n", paintMs_, usage.ru_maxrss);
    }

private:
    bool seen_ = false;
    double paintMs_ = -1;
};
