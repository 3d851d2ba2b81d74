// The sorvan-unit-sim program as a person or the run script uses it: it prints its pty, keeps the link,
// answers key commands with frames, and leaves when its line vanishes.
#include "LinkUnderTest.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

// Runs the simulator as a child process for the length of one test. The constructor does not wait
// for the program to be up, so a test that wants the link calls FirstLine before it connects.
struct SimProgram {
    explicit SimProgram(const QStringList& arguments) {
        process.start(QStringLiteral(SORVAN_UNIT_SIM), arguments);
    }
    ~SimProgram() {
        // A failed check returns from the test early with the program still running. It is asked
        // to end first, which gives it the chance to remove its link, and killed only if it is
        // still there after Long.
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(Long))
                process.kill();
        }
    }
    QString FirstLine() {
        // A line that is already buffered is taken at once, since waiting would then be for
        // further output. An empty result means nothing came within Long.
        if (!process.canReadLine() && !process.waitForReadyRead(Long))
            return {};
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }
    QProcess process;
};

} // namespace

class TestUnitSimProgram : public QObject {
    Q_OBJECT
private slots:
    void helpSaysWhatItDoes();
    void servesALinkAndAnswersKeys();
    void refusesABadKeyList_data();
    void refusesABadKeyList();
    void vanishesAfterSomeCommands();
    void streamsItsStateUnasked();
};

void TestUnitSimProgram::helpSaysWhatItDoes() {
    SimProgram sim({"--help"});
    QVERIFY(sim.process.waitForFinished(Long));
    const QString help = QString::fromLocal8Bit(sim.process.readAllStandardOutput());
    // Each string must stand in the help text as it is written here; the message of a failed check
    // is the missing string.
    for (const char* option :
         {"--link", "--device", "--silent", "--every-second-probe", "--delay", "--noise", "--split",
          "--flood", "--stream", "--vanish-after", "--press", "pty: /dev/pts/N", "ST08D ST08U"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

void TestUnitSimProgram::servesALinkAndAnswersKeys() {
    QTemporaryDir dir;
    const QString link = dir.filePath("unit");
    SimProgram sim({"--link", link, "--press", "1,33"}); // starts with student 1 and pair mode on
    const QString line = sim.FirstLine();
    QVERIFY2(line.startsWith(QLatin1String("pty: /dev/pts/")), qPrintable(line));
    // The text after the five characters of "pty: " is the device path, and the link must point to
    // exactly that.
    QCOMPARE(QFileInfo(link).symLinkTarget(), line.mid(5));

    LinkUnderTest l;
    QVERIFY(l.ConnectTo(link));
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(link), Long);
    l.link.SendCommand("ST42D ST42U", false); // CD player, flag 44
    QTRY_COMPARE_WITH_TIMEOUT(l.frames.size(), std::size_t(2), Long);
    // Each Ln is a byte of eight flags in hex. Flag 44 is 5 * 8 + 4, so the CD player sets bit 4
    // of L5, which is 10; student 1 and pair mode are bit 0 of L0 and L4 and stay set.
    QCOMPARE(l.frames.front(), std::string("L0=01;L1=00;L2=00;L3=00;L4=01;L5=00;"));
    QCOMPARE(l.frames.back(), std::string("L0=01;L1=00;L2=00;L3=00;L4=01;L5=10;"));

    sim.process.terminate();
    QVERIFY(sim.process.waitForFinished(Long));
    // exists() follows a link and is false for one whose target is gone, so isSymLink() is needed
    // to catch a dangling link left behind.
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink()); // the link is cleaned up
}

void TestUnitSimProgram::refusesABadKeyList_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("not a number") << "1,x";
    QTest::newRow("no such key") << "49";
    QTest::newRow("zero") << "0";
}

void TestUnitSimProgram::refusesABadKeyList() {
    QFETCH(QString, keys);
    SimProgram sim({"--press", keys});
    // The program must end by itself here; one that accepted the list and began to serve would run
    // into the time limit.
    QVERIFY(sim.process.waitForFinished(Long));
    QCOMPARE(sim.process.exitCode(), 2);
    QVERIFY(sim.process.readAllStandardError().contains("--press"));
}

void TestUnitSimProgram::vanishesAfterSomeCommands() {
    QTemporaryDir dir;
    const QString link = dir.filePath("unit");
    SimProgram sim({"--link", link, "--vanish-after", "2"});
    QVERIFY(sim.FirstLine().startsWith(QLatin1String("pty: ")));
    LinkUnderTest l;
    l.link.SetCurrentPort(link);
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(link), Long);
    // The link test above has to succeed within the limit of two commands, and this key then uses
    // it up.
    l.link.SendCommand("ST01D ST01U", false);
    QTRY_COMPARE_WITH_TIMEOUT(l.view.CountStatus(link + " -> error"), 1, Long);
    QCOMPARE(l.State(), LinkState::Error);
    QTRY_COMPARE_WITH_TIMEOUT(sim.process.state(), QProcess::NotRunning, Long);
    QCOMPARE(sim.process.exitCode(), 0);
}

void TestUnitSimProgram::streamsItsStateUnasked() {
    QTemporaryDir dir;
    const QString link = dir.filePath("unit");
    SimProgram sim({"--link", link, "--press", "1", "--stream", "20"});
    QVERIFY(sim.FirstLine().startsWith(QLatin1String("pty: ")));
    LinkUnderTest l;
    QVERIFY(l.ConnectTo(link));
    const std::size_t answered = l.frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(l.frames.size() >= answered + 3, Long); // no key sent meanwhile
    // Streaming repeats the state without altering it, so the first frame and the unasked ones are
    // all equal.
    for (const std::string& frame : l.frames)
        QCOMPARE(frame, std::string("L0=01;L1=00;L2=00;L3=00;L4=00;L5=00;"));
}

QTEST_GUILESS_MAIN(TestUnitSimProgram)
#include "tst_unit_sim_program.moc"
