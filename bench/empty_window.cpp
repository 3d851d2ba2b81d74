// The yardstick for the console's start-up: an empty Qt Widgets window of the console's size, built with
// the same flags, with a few SVG pictures. See bench/startup.sh.
#include "FirstPaint.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(675, 472);
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
        <circle cx="16" cy="16" r="12" fill="#008080"/></svg>)";
    QSvgRenderer renderer(svg);
    for (int i = 0; i < 4; ++i) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        auto* picture = new QLabel;
        picture->setPixmap(pixmap);
        grid->addWidget(picture, 0, i);
    }
    grid->addWidget(new QLabel(QStringLiteral("empty")), 1, 0);
    window.setCentralWidget(central);
    FirstPaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    app.exec();
    watcher.Report();
    return 0;
}
