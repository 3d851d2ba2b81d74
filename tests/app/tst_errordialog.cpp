/*
 * Checks the look of the "Error COM" dialog and what follows when it is closed. A fake link counts
 * the connection attempts, and AppLinkView runs the dialog modally while a ModalCloser acts as the
 * user from inside that modal loop. OK or Enter leads on, to a connection attempt or, with the
 * debug option, to the port dialog; the title bar and Esc only close. The closer has to exist
 * before the modal call, which does not return until the dialog is gone.
 */
#include "FakeLinkControl.h"
#include "ModalCloser.h"
#include "app/AppLinkView.h"
#include "app/PortSettingsDialog.h"
#include "app/ErrorDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace sorvan;

class TestErrorDialog : public QObject {
    Q_OBJECT
private slots:
    void designedLook() {
        FakeLinkControl link;
        ErrorDialog dlg(false, {}, link);
        QCOMPARE(dlg.windowTitle(), QString("Error COM"));
        QCOMPARE(dlg.size(), QSize(313, 164));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        QCOMPARE(dlg.pos(), QPoint(258, 221));
        QCOMPARE(dlg.font().pixelSize(), 11);
        struct Expected {
            QWidget* widget;
            const char* name;
            QRect geometry;
        };
        // Each control is checked by object name and by its rectangle, given as left, top, width
        // and height within the dialog.
        const Expected controls[] = {
            {dlg.Label2, "Label2", {72, 0, 181, 29}},     {dlg.Bevel1, "Bevel1", {8, 32, 297, 89}},
            {dlg.Label1, "Label1", {96, 56, 124, 24}},    {dlg.Label3, "Label3", {113, 80, 90, 24}},
            {dlg.BitBtn1, "BitBtn1", {120, 128, 75, 25}},
        };
        for (const Expected& c : controls) {
            QCOMPARE(c.widget->objectName(), QString(c.name));
            QCOMPARE(c.widget->geometry(), c.geometry);
        }
        QCOMPARE(dlg.Label2->text(), QString("Error COM Port"));
        QCOMPARE(dlg.Label2->font().pixelSize(), 23);
        QCOMPARE(dlg.Label2->font().weight(), QFont::Bold);
        QCOMPARE(dlg.Label2->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(dlg.Label1->text(), QString("COM not open"));
        QCOMPARE(dlg.Label1->font().pixelSize(), 19);
        QCOMPARE(dlg.Label3->text(), QString("Select Port"));
        QCOMPARE(dlg.Label3->font().pixelSize(), 19);
        QCOMPARE(dlg.Bevel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(dlg.BitBtn1->text(), QString("OK"));
        // As the default button it answers the Enter key, which the "Enter presses OK" row relies
        // on.
        QVERIFY(dlg.BitBtn1->isDefault());
    }

    // How the user leaves the modal dialog, and what follows, with and without the debug option.
    void dismiss_data() {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("how"); // 0: OK clicked, 1: Enter, 2: title-bar close, 3: Esc
        QTest::addColumn<int>("connects");
        QTest::addColumn<bool>("portDialogShown");
        QTest::newRow("OK starts a connection attempt") << false << 0 << 1 << false;
        QTest::newRow("Enter presses OK") << false << 1 << 1 << false;
        // With the debug option OK makes no attempt of its own: connects stays 0 and the port
        // dialog opens instead.
        QTest::newRow("debug: OK opens the port dialog") << true << 0 << 0 << true;
        QTest::newRow("title-bar close does nothing else") << false << 2 << 0 << false;
        QTest::newRow("debug: title-bar close does nothing else") << true << 2 << 0 << false;
        QTest::newRow("Esc does nothing else") << false << 3 << 0 << false;
    }
    void dismiss() {
        QFETCH(bool, debug);
        QFETCH(int, how);
        QFETCH(int, connects);
        QFETCH(bool, portDialogShown);
        FakeLinkControl link;
        link.ports = QStringList{"COM2 - Serial1"};
        PortSettingsDialog portDialog(link);
        ErrorDialog dlg(
            debug, [&] { portDialog.show(); }, link);
        // Takes both dialogs by pointer; declared after them, it is destroyed before them.
        AppLinkView view([](int, const QString&) {}, &portDialog, &dlg);

        bool showingInside = false;
        // Stays -1 unless a connection attempt is made; then 1 means that a modal dialog was still
        // up and 0 that none was.
        int connectsWhileModal = -1;
        link.onStartConnect = [&] { connectsWhileModal = QApplication::activeModalWidget() ? 1 : 0; };
        // Runs while ShowErrorDialogModal() is blocking, so it is the only place to see the view
        // report the dialog as showing.
        ModalCloser closer([&](QWidget* w) {
            showingInside = view.IsErrorDialogShowing();
            auto* error = qobject_cast<ErrorDialog*>(w);
            QVERIFY(error);
            if (how == 0)
                error->BitBtn1->click();
            else if (how == 1)
                QTest::keyClick(error, Qt::Key_Return);
            else if (how == 2)
                error->close();
            else
                QTest::keyClick(error, Qt::Key_Escape);
        });
        // With the checks inside the closer and after the call, this shows the flag going from
        // false to true and back.
        QVERIFY(!view.IsErrorDialogShowing());
        view.ShowErrorDialogModal(); // returns when the dialog is closed
        QCOMPARE(closer.seen, QString("Error COM"));
        QVERIFY(showingInside);
        QVERIFY(!view.IsErrorDialogShowing());
        QCOMPARE(link.connects, connects);
        // Rows without an attempt leave the value at -1, so it is compared only where one was
        // expected.
        if (connects)
            QCOMPARE(connectsWhileModal, 0); // the dialog was closed first
        QCOMPARE(portDialog.isVisible(), portDialogShown);
        // The port dialog must not block the console, even when it was opened from a modal one.
        QVERIFY(!portDialog.isModal());
        if (portDialogShown) // shown the usual way: the list and field were refreshed
            QCOMPARE(portDialog.ComboBoxCom->itemText(0), QString("COM2 - Serial1"));
        // No way out of the error dialog may select a test on the link, whichever row is run.
        QCOMPARE(link.testsSelected, 0);
    }
};

QTEST_MAIN(TestErrorDialog)
#include "tst_errordialog.moc"
