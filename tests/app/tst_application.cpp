/*
 * Tests the application object itself: its name, its style, its window icon, and what it does when
 * an event handler throws. For the last, a Handler throws from a posted event, the application
 * shows a message box, and a ModalCloser reads it and presses OK. A second posted event then
 * proves that events are still delivered.
 */
#include "ModalCloser.h"
#include "Timeouts.h"
#include "app/DeferredIconStyle.h"
#include "app/SorvanApplication.h"
#include "app/WindowIcon.h"
#include "app/prerender/IconImage.h"

#include <QAbstractButton>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace {

// Numbers above QEvent::User are free for programs, so neither type can be mistaken for one of
// Qt's own events.
const QEvent::Type Throw = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type Count = static_cast<QEvent::Type>(QEvent::User + 2);

// An object whose event handler fails on request.
class Handler : public QObject {
public:
    int counted = 0;
    bool throwUnknown = false;

protected:
    bool event(QEvent* e) override {
        if (e->type() == Throw) {
            // An int is not a std::exception and carries no message, so this takes the path for
            // unknown failures.
            if (throwUnknown)
                throw 42;
            throw std::runtime_error("Port table broken");
        }
        if (e->type() == Count) {
            ++counted;
            return true;
        }
        return QObject::event(e);
    }
};

// Linux lists the files mapped into the process here, so a loaded plugin shows up by its folder's
// name.
bool ImageFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// Qt runs the slots in the order they are declared. The overflow arrow's case must stay ahead of
// those that draw images, since a plugin loaded by them would still be mapped.
class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void title() { QCOMPARE(QCoreApplication::applicationName(), QString("Sorvan")); }

    // A menu bar's overflow arrow is the style's own, though loaded only when drawn: building the bar
    // loads no image-format plugin.
    void overflowArrowIsTheStylesOwn() {
        // The cast gives null unless the application has installed this style.
        const auto* style = qobject_cast<const sorvan::DeferredIconStyle*>(QApplication::style());
        QVERIFY(style);
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Menu"));
        const auto buttons = window.menuBar()->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 1);
        // Nothing has drawn an image through a format plugin yet (this case runs first).
        QVERIFY(!ImageFormatPluginLoaded());
        const QIcon deferred = buttons.front()->icon();
        QVERIFY(!deferred.isNull());
        const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        for (const int side : {8, 16, 32})
            QCOMPARE(deferred.pixmap(side, side).toImage(), own.pixmap(side, side).toImage());
    }

    void failureInHandlerIsShownAndLoopGoesOn_data() {
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<QString>("message");
        QTest::newRow("standard exception") << false << "Port table broken";
        QTest::newRow("anything else") << true << "Unknown error";
    }
    void failureInHandlerIsShownAndLoopGoesOn() {
        QFETCH(bool, unknown);
        QFETCH(QString, message);
        Handler handler;
        handler.throwUnknown = unknown;
        MessageBoxSeen seen;
        // Must exist before events are processed: its timer fires inside the message box's own
        // loop, which would otherwise wait for a click.
        ModalCloser closer(PressOkOn(seen));
        // Posted, not sent, so that the exception is thrown while the event loop delivers the
        // event and not in a direct call from the test.
        QCoreApplication::postEvent(&handler, new QEvent(Throw));
        QCoreApplication::postEvent(&handler, new QEvent(Count));
        QTRY_COMPARE_WITH_TIMEOUT(handler.counted, 1, sorvan::test::Long); // the loop went on after the box
        QCOMPARE(seen.title, QString("Sorvan"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The built-in window icon is the SVG as the build draws it, at the sizes the desktop is handed.
    void windowIconIsTheSvg() {
        QSvgRenderer renderer(QStringLiteral(SORVAN_ICON_SVG));
        QVERIFY(renderer.isValid());
        const QIcon icon = sorvan::ProgramWindowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
        for (const QSize& size : icon.availableSizes()) {
            // A ratio of 1.0 asks for exactly this many pixels, also on a scaled screen.
            const QImage shown = icon.pixmap(size, 1.0).toImage();
            QCOMPARE(shown.size(), size);
            // QImage compares unequal when the formats differ, so the pixmap's image is converted
            // first.
            QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                         sorvan::RenderIconImage(renderer, size.width()),
                     qPrintable(QString::number(size.width())));
        }
    }
};

// Written out instead of QTEST_MAIN, which would create a plain QApplication and not the class
// under test.
int main(int argc, char** argv) {
    sorvan::SorvanApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
