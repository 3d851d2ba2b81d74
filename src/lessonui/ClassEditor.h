// The small window in which a teacher types or imports a class: its name and a name for each seat.
// Nothing is written until Save; a bad line of an imported file is listed with its number.
#pragma once

#include "lesson/ClassList.h"
#include "lesson/ClassStore.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace sorvan {

class ClassEditor : public QDialog {
    Q_OBJECT
public:
    // What becomes of names typed or imported and not saved, when the dialog is to close or show another
    // class.
    enum class UnsavedChoice { Save, Discard, Keep };
    using AskUnsaved = std::function<UnsavedChoice()>;

    // askUnsaved: how the teacher is asked (a message box unless a test answers).
    ClassEditor(const ClassStore& store, QWidget* parent = nullptr, AskUnsaved askUnsaved = {});

    // Shows this class (or an empty one to be named).
    void Edit(const ClassList& list);
    ClassList Current() const;

    // Reads a CSV file into the table (not saved yet). Returns false when the file could not be read.
    bool ImportFile(const QString& path);
    // Saves the class; on failure says why in the report area and returns false.
    bool Save();
    // Whether what the table shows differs from what was last shown or saved.
    bool HasUnsavedChanges() const;
    // True when nothing unsaved would be lost: nothing changed, or the teacher saved or discarded it.
    bool MayLeave();
    // Close, Esc and the window's close button ask first when names would be lost.
    void reject() override;

    QLabel* NameLabel;
    QLineEdit* NameEdit;
    QTableWidget* Seats;
    QPlainTextEdit* Report;
    QPushButton* ImportButton;
    QPushButton* SaveButton;
    QPushButton* CloseButton;

signals:
    // A class was saved under this name (the name it was edited under, if renamed, is `previous`).
    void Saved(const QString& name, const QString& previous);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ChooseFileAndImport();
    UnsavedChoice AskWithMessageBox();

    const ClassStore& store_;
    AskUnsaved askUnsaved_;
    QString editedName_;
    ClassList shown_; // as last shown or saved: what "unsaved" is measured against
};

} // namespace sorvan
