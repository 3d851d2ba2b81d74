// The console comes up whatever stands where the teacher's files are kept, and its lesson line names
// the file it could not read and why; nothing of such a file reaches the seats.
#include "FixedPortPairSource.h"
#include "app/ConsoleApp.h"
#include "console/ConsoleWindow.h"
#include "lessonui/LessonMenus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvan;

namespace {

// Which of the teacher's files is spoilt in a row; the test maps each value to a path below its
// temporary home.
enum class Place { Preferences, OlderWindowFile, ChosenClass };
// Opening a FIFO for reading normally blocks until a writer comes, and none does here. The link
// hides the FIFO behind another name; the garbage can be read but is no text.
enum class Hostility { Fifo, LinkToFifo, Garbage };

// A failed check returns from this helper only, not from the test that called it, so the caller
// has to ask whether the test has failed already.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void Make(Hostility hostility, const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray name = QFile::encodeName(path);
    switch (hostility) {
    case Hostility::Fifo:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case Hostility::LinkToFifo:
        QCOMPARE(::mkfifo((name + ".fifo").constData(), 0600), 0);
        QCOMPARE(::symlink((name + ".fifo").constData(), name.constData()), 0);
        break;
    case Hostility::Garbage:
        // The length is passed because the bytes contain zeros, at which a plain C string would
        // end: 18 bytes, repeated 50 times, make 900.
        WriteFile(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18).repeated(50));
        break;
    }
}

} // namespace

class TestConsoleFiles : public QObject {
    Q_OBJECT
private slots:
    // The default action kills the process; were the signal ignored, as it can be by inheritance,
    // the alarm would do nothing.
    void initTestCase() { std::signal(SIGALRM, SIG_DFL); } // a blocked read ends the test

    void consoleComesUpAndSays_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<Hostility>("hostility");
        QTest::addColumn<QString>("named");
        QTest::newRow("preferences, FIFO") << Place::Preferences << Hostility::Fifo << "preferences.ini";
        QTest::newRow("preferences, garbage")
            << Place::Preferences << Hostility::Garbage << "preferences.ini";
        QTest::newRow("older window.ini, FIFO") << Place::OlderWindowFile << Hostility::Fifo << "window.ini";
        QTest::newRow("class, link to a FIFO") << Place::ChosenClass << Hostility::LinkToFifo << "7b.csv";
        QTest::newRow("class, garbage") << Place::ChosenClass << Hostility::Garbage << "7b.csv";
    }

    void consoleComesUpAndSays() {
        QFETCH(Place, place);
        QFETCH(Hostility, hostility);
        QFETCH(QString, named);
        QTemporaryDir home;
        const QString config = home.filePath("config");
        const QString data = home.filePath("data");
        // Both folders have to be redirected before the ConsoleApp is built, and each row points
        // them at its own fresh home.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        switch (place) {
        case Place::Preferences:
            Make(hostility, config + "/sorvan/preferences.ini");
            break;
        case Place::OlderWindowFile:
            Make(hostility, config + "/sorvan/window.ini");
            break;
        case Place::ChosenClass:
            // The preferences are sound in this case and choose class 7b, so the class file is the
            // only one that cannot be read.
            WriteFile(config + "/sorvan/preferences.ini", "[Preferences]\nClass=\"7b\"\n");
            Make(hostility, data + "/sorvan/classes/7b.csv");
            break;
        }
        // Stops here if WriteFile() or Make() failed, since their checks leave only the helper.
        if (QTest::currentTestFailed())
            return;

        ::alarm(60);
        // The 60-second alarm spans the construction alone. The window is never shown and no event
        // loop runs, so the lesson line must be set by the time the constructor returns.
        const FixedPortPairSource ports;
        ConsoleApp app(false, home.filePath("sorvan.ini"), ports);
        ::alarm(0);
        const QString line = app.Window().LessonText();
        QVERIFY2(line.contains(named), qPrintable(line));
        // Holds even where the preferences name a class: one that could not be read is not taken
        // as the current one.
        QVERIFY(!app.Lesson().CurrentClass().has_value());
    }
};

QTEST_MAIN(TestConsoleFiles)
#include "tst_consolefiles.moc"
