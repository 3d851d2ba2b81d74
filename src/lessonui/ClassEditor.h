// The small window in which a teacher types or imports a class: its name and a name for each seat.
// Nothing is written until Save; a bad line of an imported file is listed with its number.
#pragma once

#include "lesson/ClassList.h"
#include "lesson/ClassStore.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace sorvan {

class ClassEditor : public QDialog {
    Q_OBJECT
public:
    ClassEditor(const ClassStore& store, QWidget* parent = nullptr);

    // Shows this class (or an empty one to be named).
    void Edit(const ClassList& list);
    ClassList Current() const;

    // Reads a CSV file into the table (not saved yet). Returns false when the file could not be read.
    bool ImportFile(const QString& path);
    // Saves the class; on failure says why in the report area and returns false.
    bool Save();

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

    const ClassStore& store_;
    QString editedName_;
};

} // namespace sorvan
