// The link controller without a unit: texts, states and dialogs when ports are missing or closed.
#include "LinkUnderTest.h"
#include "protocol/KeyTable.h"

#include <QtTest>

using namespace sorvan;
using namespace sorvan::test;

namespace {

using Link = LinkUnderTest;

// Names no device, so opening it fails whatever ports the machine has.
const QString Missing = QStringLiteral("/nonexistent/sorvan-port");

} // namespace

class TestLinkController : public QObject {
    Q_OBJECT
private slots:
    void startsAsTheFieldsSay();
    void keyWhilePortClosed_data();
    void keyWhilePortClosed();
    void debugPanels();
    void linkKeyWhileClosedDoesNothing();
    void logGoesToTheDialogWhileShowing();
    void noPortsAtAll();
    void searchSkipsBluetoothAndTestsTheRest();
    void testSelectedDoesNotSearch();
    void startsAfterStopAndJoinAreIgnored();
    void destroyWhileAJobRuns();
};

void TestLinkController::startsAsTheFieldsSay() {
    Link l;
    QCOMPARE(l.State(), LinkState::Opening);
    QVERIFY(!l.link.LinkDown());
    QCOMPARE(l.link.CurrentPort(), QStringLiteral("COM1"));
    QVERIFY(l.RxBuffer().empty());
    QVERIFY(l.LastCommand().empty());
    QVERIFY(!l.link.ConnectJobActive() && !l.link.ReplyWatchActive());
}

void TestLinkController::keyWhilePortClosed_data() {
    QTest::addColumn<bool>("errorDialogShowing");
    QTest::addColumn<bool>("portDialogShowing");
    QTest::addColumn<bool>("watch");
    // How many error dialogs the key should raise: one only when the key is watched and neither
    // dialog is up. A probe, sent with watch false, fails without a dialog.
    QTest::addColumn<int>("shown");
    QTest::newRow("user key") << false << false << true << 1;
    QTest::newRow("error dialog already up") << true << false << true << 0;
    QTest::newRow("port dialog up") << false << true << true << 0;
    QTest::newRow("probe") << false << false << false << 0;
}

void TestLinkController::keyWhilePortClosed() {
    QFETCH(bool, errorDialogShowing);
    QFETCH(bool, portDialogShowing);
    QFETCH(bool, watch);
    QFETCH(int, shown);
    Link l;
    l.view.errorDialogShowing = errorDialogShowing;
    l.view.portDialogShowing = portDialogShowing;
    l.link.SendCommand("ST05D ST05U", watch);
    QCOMPARE(l.LastCommand(), std::string("ST05D ST05U"));
    // The session publishes its status; it reaches this thread through the link's mailbox.
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, QStringList{"COM1 -> error"}, Long);
    QCOMPARE(l.State(), LinkState::Error);
    QVERIFY(l.link.LinkDown());
    QCOMPARE(l.view.errorDialogShown, shown);
    QCOMPARE(l.view.log, portDialogShowing ? QStringList{"COM1 -> error"} : QStringList{});
    // Nothing was written, so there is no reply to wait for, even for a key sent with watch true.
    QVERIFY(!l.link.ReplyWatchActive());
}

void TestLinkController::debugPanels() {
    for (bool debug : {false, true}) {
        Link l(debug);
        // An old reply is put in the panel first, so that the debug case can be seen to clear it
        // and the plain case to leave it.
        l.view.panels[1] = QStringLiteral("old reply");
        l.link.SendCommand("ST01D ST01U", false);
        QCOMPARE(l.view.panels[0], debug ? QStringLiteral("Tx:ST01D ST01U") : QString());
        QCOMPARE(l.view.panels[1], debug ? QString() : QStringLiteral("old reply"));
        // The status panel is filled in both modes; the other two change only in debug.
        QTRY_COMPARE_WITH_TIMEOUT(l.view.panels[2], QStringLiteral("COM1 -> error"), Long);
    }
}

void TestLinkController::linkKeyWhileClosedDoesNothing() {
    // Debug is on so that a command, had one been sent, would show in panel 0.
    Link l(true);
    l.link.SendLinkKey();
    QVERIFY(l.view.statusTexts.isEmpty());
    QVERIFY(l.view.panels[0].isEmpty());
    QVERIFY(l.LastCommand().empty());
}

void TestLinkController::logGoesToTheDialogWhileShowing() {
    Link l;
    // Logged on this thread, so the results can be compared without waiting. The first text comes
    // before the dialog shows and is not added to its log later.
    LinkControllerTestAccess::LogStatus(l.link, QStringLiteral("a"));
    l.view.portDialogShowing = true;
    LinkControllerTestAccess::LogStatus(l.link, QStringLiteral("b"));
    QCOMPARE(l.view.statusTexts, (QStringList{"a", "b"}));
    QCOMPARE(l.view.log, QStringList{"b"});
}

// The current port cannot be opened and there is no port list: the test's three texts, then the report.
void TestLinkController::noPortsAtAll() {
    // Here nullopt stands for no port list at all, which leads to the report instead of a search.
    Link l(false, std::nullopt);
    l.link.SetCurrentPort(Missing);
    l.link.StartConnect();
    QTRY_VERIFY_WITH_TIMEOUT(l.view.statusTexts.contains("Error:No active ports!!!"), Long);
    QCOMPARE(l.view.statusTexts, (QStringList{Missing + " -> opening", Missing + " -> open error",
                                              Missing + " -> failed", "Error:No active ports!!!"}));
    // The last text can arrive before the job has finished, so its end is waited for separately
    // before the state is read.
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ConnectJobActive(), Long);
    QCOMPARE(l.State(), LinkState::Closed);
}

void TestLinkController::searchSkipsBluetoothAndTestsTheRest() {
    const std::string a = "/nonexistent/a", b = "/nonexistent/b";
    // The list is out of order, with Bluetooth in the middle: the search takes Serial0 before
    // Serial1 and names the Bluetooth port last, with no opening text.
    Link l(false, std::vector<PortPair>{{"\\Device\\Serial1", b},
                                        {"\\Device\\Bluetooth", "/nonexistent/bt", PortKind::Bluetooth},
                                        {"\\Device\\Serial0", a}});
    // The log is filled only while the dialog shows, so this must come before the search starts.
    l.view.portDialogShowing = true;
    l.link.SetCurrentPort(Missing);
    l.link.StartConnect();
    const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b);
    const QStringList search{qa + " - Serial0 -> testing",
                             qa + " -> opening",
                             qa + " -> open error",
                             qa + " -> failed",
                             qb + " - Serial1 -> testing",
                             qb + " -> opening",
                             qb + " -> open error",
                             qb + " -> failed",
                             "/nonexistent/bt - Bluetooth -> not supported"};
    // The current port's test gives three texts and the search 4 + 4 + 1 = 9, so 12 are awaited
    // and mid(3) is the search alone.
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts.size(), 3 + search.size(), Long);
    QCOMPARE(l.view.statusTexts.mid(3), search);
    // The search cleared the log when it began; the current port's test came before that.
    QCOMPARE(l.view.logClears, 1);
    QCOMPARE(l.view.log, search);
    QCOMPARE(l.link.CurrentPort(), Missing); // back to the remembered port, not the last one tested
}

void TestLinkController::testSelectedDoesNotSearch() {
    Link l(false, std::vector<PortPair>{{"\\Device\\Serial0", "/nonexistent/a"}});
    // The empty name gives texts that begin with the arrow. The listed port would appear in them
    // if a search followed.
    l.link.SetCurrentPort(QString());
    l.link.StartTestSelected();
    QTRY_VERIFY_WITH_TIMEOUT(!l.link.ConnectJobActive(), Long);
    // The job may be over while its texts still wait in the mailbox, so they get a wait of their
    // own.
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts,
                              (QStringList{" -> opening", " -> open error", " -> failed"}), Long);
}

void TestLinkController::startsAfterStopAndJoinAreIgnored() {
    Link l;
    l.link.StopAndJoin();
    l.link.StartConnect();
    l.link.StartTestSelected();
    QVERIFY(!l.link.ConnectJobActive());
}

// Destroying the controller while a job still needs the UI thread for the port must neither hang nor crash.
void TestLinkController::destroyWhileAJobRuns() {
    // On the heap so that the test picks the moment of destruction. The listed port gives the job
    // a search to do after the current port fails.
    auto l = std::make_unique<Link>(false, std::vector<PortPair>{{"\\Device\\Serial0", "/nonexistent/a"}});
    l->link.SetCurrentPort(Missing);
    l->link.StartConnect();
    QTRY_VERIFY_WITH_TIMEOUT(!l->view.statusTexts.isEmpty(), Long);
    l.reset();
}

QTEST_GUILESS_MAIN(TestLinkController)
#include "tst_linkcontroller.moc"
