// The console's size is remembered per user; a first start keeps the designed size and writes nothing;
// a remembered size the screen cannot hold opens the designed one, with every key on the screen.
#include "FakeLinkControl.h"
#include "app/WindowSize.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleWindow.h"
#include "files/UserPreferences.h"

#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace sorvan;

namespace {

// The offscreen platform's one screen, 1280 x 1024 as an older monitor in a lab; written before the
// application object exists, which reads it once.
QString WriteScreenConfig(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "lab", "x": 0, "y": 0, "width": 1280, "height": 1024,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return path;
}

} // namespace

class TestWindowSize : public QObject {
    Q_OBJECT
private slots:
    void rememberedPerUser() {
        QTemporaryDir folder;
        const PreferencesFile file(folder.path());
        const QSize designed(675, 493);
        UserPreferences preferences(file);
        QWidget first;
        first.setMinimumSize(designed);
        first.resize(designed);
        RestoreWindowSize(first, preferences);
        QCOMPARE(first.size(), designed);
        RememberWindowSize(first, designed, preferences);
        QVERIFY(!QFileInfo::exists(file.Path())); // nothing to remember: nothing written

        first.resize(1013, 715);
        RememberWindowSize(first, designed, preferences);
        QVERIFY(QFileInfo::exists(file.Path()));
        const UserPreferences nextRun(file);
        QWidget second;
        second.setMinimumSize(designed);
        second.resize(designed);
        RestoreWindowSize(second, nextRun);
        QCOMPARE(second.size(), QSize(1013, 715));
        QVERIFY(!second.isMaximized());

        // Back to the designed size: remembered as that, not left at the larger one.
        second.resize(designed);
        RememberWindowSize(second, designed, preferences);
        QCOMPARE(file.Read().values.windowSize, QSize());
    }

    void sizeToOpen_data() {
        QTest::addColumn<QSize>("remembered");
        QTest::addColumn<QSize>("margins");
        QTest::addColumn<QSize>("opened");
        const QSize designed(675, 493);
        QTest::newRow("none: designed") << QSize() << QSize() << designed;
        QTest::newRow("fits: kept") << QSize(1013, 715) << QSize(0, 0) << QSize(1013, 715);
        QTest::newRow("the whole area") << QSize(1280, 1000) << QSize(0, 0) << QSize(1280, 1000);
        QTest::newRow("fits, frame does not") << QSize(1280, 1000) << QSize(8, 30) << designed;
        QTest::newRow("from a larger monitor") << QSize(1920, 1080) << QSize(0, 0) << designed;
        QTest::newRow("too wide only") << QSize(1281, 600) << QSize(0, 0) << designed;
        QTest::newRow("absurd") << QSize(32767, 32767) << QSize(0, 0) << designed;
        QTest::newRow("largest int") << QSize(INT_MAX, INT_MAX) << QSize(8, 30) << designed;
        QTest::newRow("below the minimum") << QSize(100, 50) << QSize(0, 0) << designed;
        QTest::newRow("wider, not taller") << QSize(900, 100) << QSize(0, 0) << QSize(900, 493);
    }
    void sizeToOpen() {
        QFETCH(QSize, remembered);
        QFETCH(QSize, margins);
        QFETCH(QSize, opened);
        const QSize designed(675, 493);
        QCOMPARE(SizeToOpen(remembered, designed, designed, margins, QRect(0, 0, 1280, 1000)), opened);
    }

    // A profile from a 1920 x 1080 monitor opened on 1280 x 1024: the console opens at a size the
    // screen holds, every key and the status bar on it.
    void largerMonitorsSizeOpensOnThisScreen() {
        QTemporaryDir folder;
        const PreferencesFile file(folder.path());
        Preferences values;
        values.windowSize = QSize(1920, 1080);
        QCOMPARE(file.Write(values), std::nullopt);
        const UserPreferences preferences(file);
        QCOMPARE(preferences.Values().windowSize, QSize(1920, 1080));

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1280, 1024));
        FakeLinkControl link;
        ConsoleWindow console(link);
        RestoreWindowSize(console, preferences);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        QVERIFY2(screen.contains(console.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(console.width()).arg(console.height())));
        const QList<ConsoleKeyButton*> keys = console.findChildren<ConsoleKeyButton*>();
        QVERIFY(keys.size() > 40);
        for (const ConsoleKeyButton* key : keys) {
            const QRect onScreen(key->mapToGlobal(QPoint(0, 0)), key->size());
            QVERIFY2(screen.contains(onScreen), qPrintable(key->objectName()));
        }
        const QStatusBar* status = console.statusBar();
        QVERIFY(screen.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    }

private:
    static inline QTemporaryDir dir_;
    static inline const bool platform_ = qputenv(
        "QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + WriteScreenConfig(dir_).toLocal8Bit());
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
