/*
 * Carries a class list between the seat table and the store. Edit or a successful import fills the
 * widgets, Current reads them back cleaned, and Save checks that reading and writes it. Edit and
 * Save both record the name the class is filed under, which tells a rename from a plain save, and
 * a snapshot of the list. Leaving the dialog compares the widgets with that snapshot and asks only
 * when they differ. An import does not touch the snapshot, so imported names count as unsaved.
 */
#include "lessonui/ClassEditor.h"

#include "files/RegularFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace sorvan {

ClassEditor::ClassEditor(const ClassStore& store, QWidget* parent, AskUnsaved askUnsaved)
    : QDialog(parent), store_(store), askUnsaved_(std::move(askUnsaved)) {
    setObjectName(QStringLiteral("ClassEditor"));
    // With the message box as fallback, MayLeave can call askUnsaved_ without testing it first.
    if (!askUnsaved_)
        askUnsaved_ = [this] { return AskWithMessageBox(); };
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(80);

    Seats = new QTableWidget(SeatCount, 1, this);
    Seats->setObjectName(QStringLiteral("Seats"));
    Seats->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table for the buttons; the arrows move between the seats.
    Seats->setTabKeyNavigation(false);
    // Seats count from 1, rows and ClassList::seats from 0: seat 1 is row 0 and seats[0]. Each
    // cell needs its item now, because a new QTableWidget has none and the other methods use
    // item() without a null check.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Seats->setVerticalHeaderItem(seat - 1, new QTableWidgetItem(QString::number(seat)));
        Seats->setItem(seat - 1, 0, new QTableWidgetItem);
    }

    Report = new QPlainTextEdit(this);
    Report->setObjectName(QStringLiteral("Report"));
    Report->setReadOnly(true);
    Report->setMaximumHeight(80);
    Report->hide();

    ImportButton = new QPushButton(this);
    SaveButton = new QPushButton(this);
    CloseButton = new QPushButton(this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ImportButton, QDialogButtonBox::ActionRole);
    buttons->addButton(SaveButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(CloseButton, QDialogButtonBox::RejectRole);
    SaveButton->setDefault(true);

    NameLabel = new QLabel(this);
    NameLabel->setBuddy(NameEdit);
    auto* form = new QFormLayout;
    form->addRow(NameLabel, NameEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Seats, 1);
    layout->addWidget(Report);
    layout->addWidget(buttons);

    connect(ImportButton, &QPushButton::clicked, this, &ClassEditor::ChooseFileAndImport);
    // The dialog closes only after a save that worked; otherwise it stays open with the reason in
    // the report area.
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(CloseButton, &QPushButton::clicked, this, &ClassEditor::reject);
    // Enter in the name field goes on to the names, never to Save: a class is named before its names
    // are typed.
    connect(NameEdit, &QLineEdit::returnPressed, this, [this] {
        Seats->setCurrentCell(0, 0);
        Seats->setFocus(Qt::TabFocusReason);
    });
    Retranslate();
    resize(360, 560);
}

// Also gives the labels and buttons their first text, since the constructor creates them without
// any. A report already on screen keeps its language.
void ClassEditor::Retranslate() {
    setWindowTitle(tr("Class list"));
    NameLabel->setText(tr("&Class:"));
    Seats->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
    ImportButton->setText(tr("&Import CSV…"));
    SaveButton->setText(tr("&Save"));
    CloseButton->setText(tr("Cl&ose"));
}

void ClassEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

// Replaces the table's contents without asking, so a caller that may find unsaved names on screen
// calls MayLeave first.
void ClassEditor::Edit(const ClassList& list) {
    editedName_ = list.name;
    NameEdit->setText(list.name);
    for (int seat = 1; seat <= SeatCount; ++seat)
        Seats->item(seat - 1, 0)->setText(list.seats[std::size_t(seat - 1)]);
    Report->clear();
    Report->hide();
    if (!list.name.isEmpty() && store_.IsShared(list.name)) {
        Report->setPlainText(tr("“%1” is a class the school shares. Saving keeps your own copy of it; the "
                                "school's list stays as it is.")
                                 .arg(list.name));
        Report->show();
    }
    // The snapshot is read back from the widgets instead of copied from the list, so a name that
    // cleaning alters does not look like a change the teacher made.
    shown_ = Current();
}

// Both sides are cleaned readings: typing extra spaces around the class name, say, is no change.
bool ClassEditor::HasUnsavedChanges() const {
    const ClassList now = Current();
    return now.name != shown_.name || now.seats != shown_.seats;
}

bool ClassEditor::MayLeave() {
    if (!HasUnsavedChanges())
        return true;
    switch (askUnsaved_()) {
    case UnsavedChoice::Save:
        // A save that is refused, for want of a class name for example, counts as not leaving, so
        // the names stay on screen.
        return Save();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Keep:
        break;
    }
    return false;
}

void ClassEditor::reject() {
    if (MayLeave())
        QDialog::reject();
}

ClassEditor::UnsavedChoice ClassEditor::AskWithMessageBox() {
    QMessageBox box(QMessageBox::Question, tr("Class list"),
                    tr("The names of this class are not saved. Save them?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Cancel, and closing the box with Esc, end here and keep the dialog as it is.
    default:
        return UnsavedChoice::Keep;
    }
}

ClassList ClassEditor::Current() const {
    ClassList list;
    list.name = NameEdit->text().simplified();
    for (int seat = 1; seat <= SeatCount; ++seat)
        list.seats[std::size_t(seat - 1)] = CleanStudentName(Seats->item(seat - 1, 0)->text());
    return list;
}

void ClassEditor::ChooseFileAndImport() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Import a class list"), QDir::homePath(),
                                                      tr("Class lists (*.csv *.txt);;All files (*)"));
    if (!path.isEmpty())
        ImportFile(path);
}

bool ClassEditor::ImportFile(const QString& path) {
    // Whatever was chosen (a pipe, a device, a huge file) is looked at before anything is read.
    const RegularFileRead file = ReadRegularFile(path, ClassImportMaxBytes);
    QStringList lines;
    bool ok = false;
    if (file.outcome != RegularFileRead::Outcome::Read) {
        lines << UnreadableFileText(
            path, file.outcome == RegularFileRead::Outcome::Missing ? tr("it does not exist") : file.failure);
    } else {
        // The number of bad lines is weighed against the names found: 20 names with 3 bad lines
        // are taken and the 3 lines listed, while 3 names with 4 bad lines are refused.
        const ClassFileRead read = ReadClassCsv(file.bytes);
        // No name, or more lines that cannot be taken than names: whatever was chosen is no class list
        // we can read, and the table keeps what it had.
        ok = !read.notText && read.names > 0 && read.problems.size() <= std::size_t(read.names);
        if (ok) {
            // The import replaces the whole table and does not merge with names typed before.
            for (int seat = 1; seat <= SeatCount; ++seat)
                Seats->item(seat - 1, 0)->setText(read.seats[std::size_t(seat - 1)]);
            // A name already typed wins over the file's. Only the last suffix is dropped:
            // “4b.north.csv” gives “4b.north”.
            if (NameEdit->text().trimmed().isEmpty())
                NameEdit->setText(QFileInfo(path).completeBaseName());
            lines << tr("%n name(s) read. Nothing is kept until you save.", nullptr, read.names);
            if (!read.encoding.isEmpty())
                lines << tr("The list was read as %1 text.").arg(read.encoding);
            if (!read.leftOut.isEmpty())
                lines << tr("Columns left out: %1").arg(read.leftOut.join(QStringLiteral(", ")));
        } else {
            lines << UnreadableFileText(path, tr("it is not a class list"))
                  << tr("Save the list from the spreadsheet as CSV, with a first line that names the columns "
                        "(for example Seat;Name or Last name;First name), or with one name a line.");
        }
        // Bad lines are listed for a refused file too, as they show why it was refused.
        if (!read.notText)
            for (const ClassFileProblem& problem : read.problems)
                lines << tr("Line %1: %2").arg(problem.line).arg(problem.reason);
    }
    Report->setPlainText(lines.join(u'\n'));
    Report->show();
    return ok;
}

bool ClassEditor::Save() {
    const ClassList list = Current();
    if (list.name.isEmpty()) {
        Report->setPlainText(tr("Give the class a name first."));
        Report->show();
        NameEdit->setFocus();
        return false;
    }
    if (std::all_of(list.seats.begin(), list.seats.end(),
                    [](const QString& name) { return name.isEmpty(); })) {
        Report->setPlainText(tr("Type or import the students' names first."));
        Report->show();
        Seats->setFocus();
        return false;
    }
    const QString previous = editedName_;
    // Only a new or changed name can collide. Saving “4b” as “4b” passes, which also lets a shared
    // class be saved as the teacher's own copy; renaming it to an existing “5a” is refused.
    if (list.name != previous && store_.Names().contains(list.name)) {
        Report->setPlainText(tr("A class named “%1” exists already.").arg(list.name));
        Report->show();
        NameEdit->setFocus();
        return false;
    }
    if (const auto failure = store_.Save(list)) {
        Report->setPlainText(tr("The class could not be saved: %1").arg(*failure));
        Report->show();
        return false;
    }
    // The old name goes only after the new list is written, so a failed save leaves the earlier
    // list alone. With an unchanged name, removing it would delete what was just saved.
    if (!previous.isEmpty() && previous != list.name)
        store_.Remove(previous);
    // Both are brought up to date before the signal, so a slot that calls back into the editor
    // finds nothing unsaved.
    editedName_ = list.name;
    shown_ = list;
    emit Saved(list.name, previous);
    return true;
}

} // namespace sorvan
