/*
 * Drives the port dialog against a FakeLinkControl: a test fills in the port list and the port in
 * use, shows the dialog, works its controls and then reads the port and the call counters back
 * from the fake. Showing the dialog is what loads list and field from the link, so changes to the
 * fake take effect only at the next showing. Open_Com turns the field's text into the port and
 * starts a test if that differs from the port in use, Find_Port starts a connect, and BitBtn1
 * closes without touching the link.
 */
#include "FakeLinkControl.h"
#include "app/PortSettingsDialog.h"
#include "app/ElidedLineEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using sorvan::PortSettingsDialog;

using OptionalList = std::optional<QStringList>;
// QTest keeps the values of a data column in QVariants, so the type must be known to the meta-type
// system. The macro has to stand at global scope, ahead of the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(OptionalList)

namespace {

// Collects the list entries only, in order; the text in the edit field is separate and is checked
// through currentText().
QStringList Entries(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class TestComSettings : public QObject {
    Q_OBJECT
private slots:
    // Checks the dialog as constructed, without showing it, so no window manager can have moved it
    // or changed its size.
    void designedLook() {
        FakeLinkControl link;
        PortSettingsDialog dlg(link);
        QCOMPARE(dlg.windowTitle(), QString("Set Ports"));
        QCOMPARE(dlg.size(), QSize(540, 206));
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize()); // not resizable
        QCOMPARE(dlg.pos(), QPoint(329, 268));
        QCOMPARE(dlg.font().pixelSize(), 11);
        QVERIFY(!dlg.isModal());

        struct Expected {
            QWidget* widget;
            const char* name;
            QWidget* parent;
            QRect geometry;
        };
        // Geometry is relative to the parent: Find_Port at 32, 16 inside GroupBox1 at 16, 8 lies
        // at 48, 24 in the dialog. Memo1 lies within the area of GroupBox1 but is a child of the
        // dialog itself.
        const Expected controls[] = {
            {dlg.GroupBox1, "GroupBox1", &dlg, {16, 8, 265, 185}},
            {dlg.Find_Port, "Find_Port", dlg.GroupBox1, {32, 16, 201, 25}},
            {dlg.Memo1, "Memo1", &dlg, {32, 55, 233, 122}},
            {dlg.GroupBox2, "GroupBox2", &dlg, {304, 8, 217, 122}},
            {dlg.ComboBoxCom, "ComboBoxCom", dlg.GroupBox2, {16, 29, 185, 21}},
            {dlg.Open_Com, "Open_Com", dlg.GroupBox2, {16, 73, 185, 25}},
            {dlg.BitBtn1, "BitBtn1", &dlg, {344, 152, 137, 25}},
        };
        for (const Expected& c : controls) {
            QCOMPARE(c.widget->objectName(), QString(c.name));
            QCOMPARE(c.widget->parentWidget(), c.parent);
            QCOMPARE(c.widget->geometry(), c.geometry);
            QCOMPARE(dlg.findChild<QWidget*>(c.name), c.widget);
        }
        QCOMPARE(dlg.GroupBox1->title(), QString(" Auto Search "));
        QCOMPARE(dlg.GroupBox2->title(), QString(" Choose Manual "));
        QCOMPARE(dlg.Find_Port->text(), QString("Search Port"));
        QCOMPARE(dlg.Open_Com->text(), QString("Open Selected"));
        QCOMPARE(dlg.BitBtn1->text(), QString("Cancel"));
        QVERIFY(dlg.Memo1->isReadOnly());
        QVERIFY(dlg.Memo1->toPlainText().isEmpty());
        QVERIFY(dlg.ComboBoxCom->isEditable());
        QCOMPARE(dlg.ComboBoxCom->toolTip(),
                 QString("All available serial ports with additional description"));

        // Focus order: Memo1, Open_Com, ComboBoxCom, BitBtn1, Find_Port.
        QStringList order; // the named controls in the focus chain, from Memo1 round
        QWidget* w = dlg.Memo1;
        // The focus chain is a ring that also passes through widgets not under test, such as the
        // inner parts of a control. Those are skipped by name, and the walk ends when it is back
        // at Memo1.
        do {
            const QString name = w->objectName();
            if (QStringList{"Memo1", "Open_Com", "ComboBoxCom", "BitBtn1", "Find_Port"}.contains(name) &&
                !order.contains(name))
                order << name;
            w = w->nextInFocusChain();
        } while (w != dlg.Memo1);
        QCOMPARE(order, (QStringList{"Memo1", "Open_Com", "ComboBoxCom", "BitBtn1", "Find_Port"}));
    }

    void showFillsListAndField_data() {
        QTest::addColumn<OptionalList>("ports");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        const QStringList earlier{"COM9 - Old"};
        QTest::newRow("list") << OptionalList(QStringList{"COM1 - Serial0", "COM3 - Serial2"})
                              << QStringList{"COM1 - Serial0", "COM3 - Serial2"} << 0;
        // An empty list clears the box and leaves no current entry, while a missing list, in the
        // next row, keeps what an earlier showing put there.
        QTest::newRow("empty list") << OptionalList(QStringList{}) << QStringList{} << -1;
        QTest::newRow("no list keeps entries") << OptionalList() << earlier << 0;
    }
    void showFillsListAndField() {
        QFETCH(OptionalList, ports);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        FakeLinkControl link;
        PortSettingsDialog dlg(link);
        // The first showing loads an entry that the second one must either replace, clear or keep,
        // depending on the row.
        link.ports = QStringList{"COM9 - Old"};
        dlg.show();
        dlg.hide();
        link.ports = ports;
        link.port = "COM7";
        dlg.show();
        QCOMPARE(Entries(dlg.ComboBoxCom), entries);
        // The index and the field are independent here: entry 0 is current while the field reads
        // COM7, which is not in the list.
        QCOMPARE(dlg.ComboBoxCom->currentIndex(), selected);
        // The field shows the port in use exactly, without any blank after it.
        QCOMPARE(dlg.ComboBoxCom->currentText(), QString("COM7"));
        // Merely showing the dialog starts neither a connect nor a test.
        QCOMPARE(link.connects + link.testsSelected, 0);
    }

    // A path too long for the closed field keeps its start and end, loses its middle to an ellipsis, and is
    // whole in the field's tooltip; with the focus the field edits the whole text.
    void longPortIsElidedInTheMiddle() {
        FakeLinkControl link;
        link.ports = QStringList{};
        link.port = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A12345-if00-port0";
        PortSettingsDialog dlg(link);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The field must not have the focus, since it shows the whole text while it does.
        dlg.Open_Com->setFocus();
        auto* field = qobject_cast<sorvan::ElidedLineEdit*>(dlg.ComboBoxCom->lineEdit());
        QVERIFY(field);
        const QString shown = field->ShownText();
        // The start, the ellipsis character U+2026 and the end are checked, not the exact cut,
        // which depends on the font's widths.
        QVERIFY2(shown.startsWith("/dev/") && shown.contains(QChar(0x2026)) && shown.endsWith("0"),
                 qPrintable(shown));
        QCOMPARE(field->toolTip(), link.port);
        QCOMPARE(dlg.ComboBoxCom->currentText(), link.port); // the text itself is whole
        link.port = "COM7";
        // The port is taken over at showing, so the dialog is hidden and shown again to bring in
        // the short name.
        dlg.hide();
        dlg.show();
        QCOMPARE(field->ShownText(), QString("COM7"));
        QVERIFY(field->toolTip().isEmpty()); // the box's own hint shows instead
    }

    void openSelected_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("field"); // "<shown>": left as the dialog showed it
        QTest::addColumn<QString>("portAfter");
        QTest::addColumn<bool>("testStarted");
        QTest::newRow("field unchanged") << "COM1"
                                         << "<shown>"
                                         << "COM1" << false;
        // The entry is cut before its description, giving COM1. That is the port already in use,
        // so no test is started.
        QTest::newRow("entry of the port in use") << "COM1"
                                                  << "COM1 - Serial0"
                                                  << "COM1" << false;
        QTest::newRow("another entry") << "COM1"
                                       << "COM3 - Serial2"
                                       << "COM3" << true;
        // Without a blank-hyphen-blank separator the text is used in full.
        QTest::newRow("typed name taken whole") << "COM1"
                                                << "/dev/ttyUSB0"
                                                << "/dev/ttyUSB0" << true;
        // The first separator decides: "a - b - c" gives a, not "a - b".
        QTest::newRow("cut at first separator") << "COM1"
                                                << "a - b - c"
                                                << "a" << true;
        QTest::newRow("trailing blanks dropped") << "COM1"
                                                 << "COM1   "
                                                 << "COM1" << false;
        QTest::newRow("letter case counts") << "COM1"
                                            << "com1"
                                            << "com1" << true;
        // Only trailing blanks are dropped, so this differs from COM1 and counts as a new port,
        // unlike the row with blanks at the end.
        QTest::newRow("leading blank counts") << "COM1"
                                              << " COM1"
                                              << " COM1" << true;
        // An empty field is accepted as a port name like any other: it replaces COM1 and starts a
        // test. Only when the port was empty already does nothing start.
        QTest::newRow("empty field") << "COM1"
                                     << ""
                                     << "" << true;
        QTest::newRow("empty field, empty port") << ""
                                                 << ""
                                                 << "" << false;
    }
    void openSelected() {
        QFETCH(QString, current);
        QFETCH(QString, field);
        QFETCH(QString, portAfter);
        QFETCH(bool, testStarted);
        FakeLinkControl link;
        link.ports = QStringList{"COM1 - Serial0", "COM3 - Serial2"};
        link.port = current;
        PortSettingsDialog dlg(link);
        dlg.show();
        QVERIFY(dlg.IsShowing());
        // Changes the text alone, as typing would, without selecting a list entry.
        if (field != "<shown>")
            dlg.ComboBoxCom->setEditText(field);
        dlg.Open_Com->click();
        QCOMPARE(link.port, portAfter);
        QCOMPARE(link.testsSelected, testStarted ? 1 : 0);
        if (testStarted)
            QCOMPARE(link.portAtTestSelected, portAfter); // the new port is in place before the test
        QCOMPARE(link.connects, 0);
        // The dialog closes in every row, whether or not a test was started.
        QVERIFY(!dlg.isVisible());
    }

    // Selecting an entry copies its full text into the field, so "COM3 - Serial2" must still be
    // cut to COM3 on opening.
    void pickingFromList() {
        FakeLinkControl link;
        link.ports = QStringList{"COM1 - Serial0", "COM3 - Serial2"};
        PortSettingsDialog dlg(link);
        dlg.show();
        dlg.ComboBoxCom->setCurrentIndex(1);
        dlg.Open_Com->click();
        QCOMPARE(link.port, QString("COM3"));
        QCOMPARE(link.testsSelected, 1);
    }

    // A search makes one connect request and leaves the dialog open, unlike Open_Com, which hides
    // it.
    void searchStaysOpen() {
        FakeLinkControl link;
        PortSettingsDialog dlg(link);
        dlg.show();
        dlg.Find_Port->click();
        QCOMPARE(link.connects, 1);
        QCOMPARE(link.testsSelected, 0);
        QVERIFY(dlg.isVisible());
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("title-bar close") << 2;
    }
    void cancelChangesNothing() {
        QFETCH(int, how);
        FakeLinkControl link;
        link.ports = QStringList{"COM1 - Serial0", "COM3 - Serial2"};
        PortSettingsDialog dlg(link);
        dlg.show();
        // The field is set to a different port first; otherwise a cancel that applied it by
        // mistake would go unnoticed.
        dlg.ComboBoxCom->setEditText("COM3 - Serial2");
        if (how == 0)
            dlg.BitBtn1->click();
        else if (how == 1)
            QTest::keyClick(dlg.ComboBoxCom, Qt::Key_Escape);
        else
            dlg.close();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(link.port, QString("COM1"));
        QCOMPARE(link.testsSelected + link.connects, 0);
        dlg.show(); // the next showing takes the field from the port in use again
        QCOMPARE(dlg.ComboBoxCom->currentText(), QString("COM1"));
    }

    // In a QDialog, Return normally clicks the default button, and an editable combo box by
    // default inserts the typed text into its list. Neither may happen here.
    void enterInFieldPressesNothing() {
        FakeLinkControl link;
        PortSettingsDialog dlg(link);
        dlg.show();
        dlg.ComboBoxCom->setEditText("COM4");
        QTest::keyClick(dlg.ComboBoxCom, Qt::Key_Return);
        QCOMPARE(link.testsSelected + link.connects, 0);
        QCOMPARE(dlg.ComboBoxCom->count(), 0); // a typed name is not added to the list
    }

    void logSurvivesHiding() {
        FakeLinkControl link;
        PortSettingsDialog dlg(link);
        QVERIFY(!dlg.IsShowing());
        dlg.show();
        QVERIFY(dlg.IsShowing());
        dlg.AddLogLine("COM1 -> opening");
        // The tags must come back as typed, which shows that the line was added as plain text and
        // not interpreted as HTML.
        dlg.AddLogLine("<b>COM1</b> -> failed");
        // The log is kept across hiding and showing; only ClearLog empties it.
        dlg.hide();
        QVERIFY(!dlg.IsShowing());
        dlg.show();
        QCOMPARE(dlg.Memo1->toPlainText(), QString("COM1 -> opening\n<b>COM1</b> -> failed"));
        dlg.ClearLog();
        QVERIFY(dlg.Memo1->toPlainText().isEmpty());
    }
};

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(TestComSettings)
#include "tst_portsettingsdialog.moc"
