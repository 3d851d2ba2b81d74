// The yardstick for the console's start-up: an empty Qt Widgets window of the console's size, built with
// the same flags. It quits as soon as it has been painted once and prints its peak resident set, so that
// bench/startup.sh can time both programs the same way.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(675, 472);
    window.setCentralWidget(new QLabel(QStringLiteral("empty")));
    FirstPaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.centralWidget()->installEventFilter(&watcher);
    window.show();
    const int rc = app.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak-rss-kib %ld\n", usage.ru_maxrss);
    return rc;
}
