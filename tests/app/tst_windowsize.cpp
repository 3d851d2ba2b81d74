// The console's size is remembered per user; a first start keeps the designed size and writes nothing.
#include "app/WindowSize.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace sorvan;

class TestWindowSize : public QObject {
    Q_OBJECT
private slots:
    void rememberedPerUser() {
        const QSize designed(675, 493);
        const QString file = dir_.filePath("sorvan/window.ini");
        QWidget first;
        first.setMinimumSize(designed);
        first.resize(designed);
        RestoreWindowSize(first);
        QCOMPARE(first.size(), designed);
        RememberWindowSize(first, designed);
        QVERIFY(!QFileInfo::exists(file));

        first.resize(1013, 715);
        RememberWindowSize(first, designed);
        QVERIFY(QFileInfo::exists(file));
        QWidget second;
        second.setMinimumSize(designed);
        second.resize(designed);
        RestoreWindowSize(second);
        QCOMPARE(second.size(), QSize(1013, 715));
        QVERIFY(!second.isMaximized());

        // Back to the designed size: remembered as that, not left at the larger one.
        second.resize(designed);
        RememberWindowSize(second, designed);
        QWidget third;
        third.setMinimumSize(designed);
        third.resize(400, 300);
        RestoreWindowSize(third);
        QCOMPARE(third.size(), designed);
    }

private:
    // Set before the application object exists: QSettings reads the folder once.
    static inline QTemporaryDir dir_;
    static inline const bool configHome_ = qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
