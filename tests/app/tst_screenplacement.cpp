// Windows keep their designed places where they fit on the screen and are moved onto it where not.
#include "FakeLinkControl.h"
#include "app/ScreenPlacement.h"
#include "console/ConsoleWindow.h"

#include <QDialog>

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

    // Dialogs at their designed offset from the console, on the screen, clear of the veil's texts.
    void dialog_data() {
        QTest::addColumn<QPoint>("wanted"); // the console's place plus the dialog's designed offset
        QTest::addColumn<QRect>("avoid");   // the veil's texts; empty while it is not shown
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        const QSize error(319, 194); // "Error COM" with its frame
        const QRect screen(0, 0, 1920, 1040);
        const QRect texts(117, 560, 460, 80); // over the route monitor of a console at 234, 179
        QTest::newRow("designed place") << QPoint(258, 221) << QRect() << screen << QPoint(258, 221);
        QTest::newRow("console moved") << QPoint(824, 321) << QRect() << screen << QPoint(824, 321);
        QTest::newRow("clear of the texts") << QPoint(258, 221) << texts << screen << QPoint(258, 221);
        QTest::newRow("console moved up: over the texts, so above them")
            << QPoint(258, 421) << texts << screen << QPoint(258, 560 - 194);
        QTest::newRow("no room above: below them")
            << QPoint(258, 40) << QRect(117, 100, 460, 80) << screen << QPoint(258, 180);
        // 1024 x 600, the console low on the screen: the dialog comes up onto the screen and over the texts,
        // which it then leaves by going above them.
        QTest::newRow("small screen") << QPoint(258, 500) << QRect(117, 470, 460, 80)
                                      << QRect(0, 0, 1024, 576) << QPoint(258, 470 - 194);
        QTest::newRow("no room anywhere: on the screen")
            << QPoint(0, 0) << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    }
    void dialog() {
        QFETCH(QPoint, wanted);
        QFETCH(QRect, avoid);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceDialog(QSize(319, 194), wanted, avoid, available), place);
    }

    // A dialog shown follows the console wherever it was moved, and steps off the veil's texts.
    void dialogFollowsTheConsole() {
        FakeLinkControl link;
        ConsoleWindow console(link);
        QDialog about;
        about.setFixedSize(394, 324);
        about.move(316, 277); // designed 82, 98 from the console's designed place
        const DialogPlacement placement(console, [&console] { return console.LinkDownTextArea(); }, {&about});
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        console.move(100, 60);
        QTRY_COMPARE(console.pos(), QPoint(100, 60));
        about.show();
        QCOMPARE(about.pos(), QPoint(182, 158));
        about.hide();
        console.ShowLinkDown(true);
        console.SetLinkDownReason(QStringLiteral("/dev/ttyUSB0 is not there (unplugged?)."));
        const QRect texts = console.LinkDownTextArea();
        QVERIFY(QRect(about.pos(), about.frameGeometry().size()).intersects(texts));
        about.show();
        QVERIFY2(
            !about.frameGeometry().intersects(texts),
            qPrintable(
                QString("%1,%2 against %3,%4").arg(about.x()).arg(about.y()).arg(texts.x()).arg(texts.y())));
        QCOMPARE(about.x(), 182);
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
