// Windows keep their designed places where they fit on the screen and are moved onto it where not.
#include "app/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace sorvan;

class TestScreenPlacement : public QObject {
    Q_OBJECT
private slots:
    void place_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1920, 1040);
        QTest::newRow("fits: designed place") << QRect(234, 179, 677, 560) << screen << QPoint(234, 179);
        // At 200 % a 1920 x 1080 screen is 960 x 540 logical pixels, less the panel.
        QTest::newRow("200 %: moved up and left")
            << QRect(234, 179, 677, 560) << QRect(0, 0, 960, 520) << QPoint(234, 0);
        QTest::newRow("off the right edge")
            << QRect(700, 100, 400, 300) << QRect(0, 0, 1000, 800) << QPoint(600, 100);
        QTest::newRow("off the bottom edge")
            << QRect(100, 700, 400, 300) << QRect(0, 0, 1000, 800) << QPoint(100, 500);
        QTest::newRow("above and left of the area")
            << QRect(-50, -20, 400, 300) << QRect(0, 30, 1000, 800) << QPoint(0, 30);
        QTest::newRow("larger than the area: top-left on it")
            << QRect(234, 179, 677, 560) << QRect(0, 25, 640, 455) << QPoint(0, 25);
        QTest::newRow("second screen to the right")
            << QRect(2100, 100, 400, 300) << QRect(1920, 0, 1280, 1024) << QPoint(2100, 100);
    }
    void place() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceOnScreen(frame, available), place);
    }

    // A window shown at a place the screen cannot hold it is moved onto the screen; one that fits stays.
    void shownWindowIsMovedOntoTheScreen() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget fits, beyond;
        fits.setFixedSize(200, 100);
        fits.move(area.topLeft() + QPoint(10, 10));
        beyond.setFixedSize(200, 100);
        beyond.move(area.bottomRight() - QPoint(50, 50));
        const KeepOnScreen placement{&fits, &beyond};
        fits.show();
        beyond.show();
        QCOMPARE(fits.pos(), area.topLeft() + QPoint(10, 10));
        QVERIFY2(area.contains(beyond.frameGeometry()),
                 qPrintable(QString("%1,%2").arg(beyond.x()).arg(beyond.y())));
    }
};

QTEST_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
