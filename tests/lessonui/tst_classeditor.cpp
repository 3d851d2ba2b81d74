#include "lessonui/ClassEditor.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorvan;

class TestClassEditor : public QObject {
    Q_OBJECT
private slots:
    void importShowsNamesAndBadLinesAndSavesNothing();
    void saveRenameAndRefusals();
    void importSaysHowItReadTheList();
    void unsavedNamesAreNotLostWithoutAsking_data();
    void unsavedNamesAreNotLostWithoutAsking();
    void keyboard();
};

void TestClassEditor::importShowsNamesAndBadLinesAndSavesNothing() {
    QTemporaryDir dir;
    const ClassStore store(dir.path() + "/classes");
    ClassEditor editor(store);
    ClassList old{QStringLiteral("4A"), {}};
    old.seats[20] = QStringLiteral("Kept until saved");
    editor.Edit(old);

    const QString csv = dir.path() + "/export.csv";
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Seat;Name\n1;Anna\n2;Ben\n40;Nobody\n");
    file.close();

    QVERIFY(editor.ImportFile(csv));
    QCOMPARE(editor.Seats->item(0, 0)->text(), QStringLiteral("Anna"));
    QCOMPARE(editor.Seats->item(1, 0)->text(), QStringLiteral("Ben"));
    QCOMPARE(editor.Seats->item(20, 0)->text(), QString()); // the file is the class now...
    QCOMPARE(editor.NameEdit->text(), QStringLiteral("4A"));
    const QString report = editor.Report->toPlainText();
    QVERIFY2(report.contains("2 name") && report.contains("Line 4:") && report.contains("40"),
             qPrintable(report));
    QCOMPARE(store.Names(), QStringList{}); // ... but nothing is written before Save

    QVERIFY(!editor.ImportFile(dir.path() + "/missing.csv"));
    QVERIFY(editor.Report->toPlainText().contains("missing.csv"));
    QCOMPARE(editor.Seats->item(0, 0)->text(), QStringLiteral("Anna")); // a failed import changes nothing
}

void TestClassEditor::saveRenameAndRefusals() {
    QTemporaryDir dir;
    const ClassStore store(dir.path() + "/classes");
    ClassEditor editor(store);
    QSignalSpy saved(&editor, &ClassEditor::Saved);

    editor.Edit({});
    editor.Seats->item(4, 0)->setText(QStringLiteral("  Eve\t "));
    QVERIFY(!editor.Save()); // no name yet
    QVERIFY(editor.Report->isVisibleTo(&editor));

    editor.NameEdit->setText(QStringLiteral("5/B"));
    QVERIFY(editor.Save());
    QCOMPARE(store.Load("5/B").list->seats[4], QStringLiteral("Eve"));

    ClassList other{QStringLiteral("6C"), {}};
    QCOMPARE(store.Save(other), std::nullopt);
    editor.NameEdit->setText(QStringLiteral("6C"));
    QVERIFY(!editor.Save()); // renaming onto another class would lose it
    QVERIFY(editor.Report->toPlainText().contains("6C"));

    editor.NameEdit->setText(QStringLiteral("5B"));
    QVERIFY(editor.Save());
    QCOMPARE(store.Names(), (QStringList{"5B", "6C"}));
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.last().at(1).toString(), QStringLiteral("5/B"));
}

// A spreadsheet's export in the Windows code page with a class column: the names right, and the report
// says how the text was read and what was left out. A file with no name in it says what to do.
void TestClassEditor::importSaysHowItReadTheList() {
    QTemporaryDir dir;
    const ClassStore store(dir.path() + "/classes");
    ClassEditor editor(store);
    editor.Edit({});
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.path() + '/' + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName();
    };
    QVERIFY(editor.ImportFile(write("7b.csv", "Nachname;Vorname;Klasse\r\nM\xFCller;J\xF6rg;7b\r\n")));
    QCOMPARE(editor.Seats->item(0, 0)->text(), QStringLiteral("J\u00f6rg M\u00fcller"));
    QString report = editor.Report->toPlainText();
    QVERIFY2(report.contains("1 name") && report.contains("Windows-1252") && report.contains("Klasse"),
             qPrintable(report));

    QVERIFY(!editor.ImportFile(write("empty.csv", "\n\n")));
    report = editor.Report->toPlainText();
    QVERIFY2(report.contains("empty.csv") && report.contains("CSV"), qPrintable(report));
    QCOMPARE(editor.Seats->item(0, 0)->text(), QStringLiteral("J\u00f6rg M\u00fcller")); // nothing lost
}

void TestClassEditor::unsavedNamesAreNotLostWithoutAsking_data() {
    QTest::addColumn<bool>("change"); // names typed after the class was shown
    QTest::addColumn<int>("answer");  // ClassEditor::UnsavedChoice
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("kept"); // seat 1 of the class as stored
    using C = ClassEditor::UnsavedChoice;
    QTest::newRow("nothing changed") << false << int(C::Keep) << false << true << "Anna";
    QTest::newRow("changed, keep editing") << true << int(C::Keep) << true << false << "Anna";
    QTest::newRow("changed, discard") << true << int(C::Discard) << true << true << "Anna";
    QTest::newRow("changed, save") << true << int(C::Save) << true << true << "Zoe";
}

// Close (and Esc, and the window's close button, which all reject) after names were typed or imported
// asks first; so does showing another class over them.
void TestClassEditor::unsavedNamesAreNotLostWithoutAsking() {
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const ClassStore store(dir.path() + "/classes");
    ClassList stored{QStringLiteral("4A"), {}};
    stored.seats[0] = QStringLiteral("Anna");
    QCOMPARE(store.Save(stored), std::nullopt);
    int questions = 0;
    ClassEditor editor(store, nullptr, [&] {
        ++questions;
        return ClassEditor::UnsavedChoice(answer);
    });
    editor.Edit(stored);
    editor.show();
    if (change)
        editor.Seats->item(0, 0)->setText(QStringLiteral("Zoe"));
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(questions > 0, asked);
    QCOMPARE(!editor.isVisible(), closed);
    QCOMPARE(store.Load("4A").list->seats[0], kept);
    // Shown afresh, nothing is unsaved.
    editor.Edit(stored);
    QVERIFY(!editor.HasUnsavedChanges());
}

// The keyboard as in any dialog: Alt letters on the buttons, Tab from the name to the table to the
// buttons (the arrows move inside the table), Enter in the name field goes to the names and saves
// nothing, and a class without a single name is not saved.
void TestClassEditor::keyboard() {
    QTemporaryDir dir;
    const ClassStore store(dir.path() + "/classes");
    ClassEditor editor(store, nullptr, [] { return ClassEditor::UnsavedChoice::Discard; });
    editor.Edit({});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSet<QString> letters;
    for (QPushButton* button : {editor.ImportButton, editor.SaveButton, editor.CloseButton}) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(button->text()));
        letters.insert(mnemonic.toString());
    }
    letters.insert(QKeySequence::mnemonic(editor.NameLabel->text()).toString());
    QCOMPARE(letters.size(), 4); // each letter once

    editor.activateWindow();
    editor.NameEdit->setFocus();
    QTRY_VERIFY(editor.NameEdit->hasFocus());
    QTest::keyClicks(editor.NameEdit, "7b");
    QTest::keyClick(editor.NameEdit, Qt::Key_Return);
    QVERIFY(editor.isVisible());
    QCOMPARE(store.Names(), QStringList{});
    QTRY_VERIFY(editor.Seats->hasFocus());
    QCOMPARE(editor.Seats->currentRow(), 0);
    QTest::keyClick(editor.Seats, Qt::Key_Down);
    QCOMPARE(editor.Seats->currentRow(), 1);
    QVERIFY(!editor.Seats->tabKeyNavigation());

    QVERIFY(!editor.Save()); // a name and no students
    QVERIFY(editor.Report->toPlainText().contains("names first"));
    QCOMPARE(store.Names(), QStringList{});
    editor.Seats->item(1, 0)->setText(QStringLiteral("Ben"));
    QVERIFY(editor.Save());
    QCOMPARE(store.Names(), QStringList{"7b"});
}

QTEST_MAIN(TestClassEditor)
#include "tst_classeditor.moc"
