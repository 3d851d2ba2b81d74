#include "lessonui/ClassEditor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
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

QTEST_MAIN(TestClassEditor)
#include "tst_classeditor.moc"
