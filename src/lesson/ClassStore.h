// The teacher's classes, one file each (named by FileNameOfTitle, so a class name never names another
// folder), in a folder of the user's data (XDG_DATA_HOME/sorvan/classes).
#pragma once

#include "lesson/ClassList.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvan {

class ClassStore {
public:
    // The per-user folder, or another one (tests).
    ClassStore();
    explicit ClassStore(QString folder);

    const QString& Folder() const { return folder_; }
    // The classes' names, sorted as a person reads them.
    QStringList Names() const;
    // Reads one class; problems in its file are in `problems` (the file may have been edited by hand).
    std::optional<ClassList> Load(const QString& name,
                                  std::vector<ClassFileProblem>* problems = nullptr) const;
    // Writes one class (atomically: a failed write leaves the old file). Returns the reason on failure.
    std::optional<QString> Save(const ClassList& list) const;
    std::optional<QString> Remove(const QString& name) const;

private:
    QString folder_;
};

} // namespace sorvan
