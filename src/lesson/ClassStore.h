// The teacher's classes, one file each (named by FileNameOfTitle, so a class name never names another
// folder), in a folder of the user's data (XDG_DATA_HOME/sorvan/classes).
#pragma once

#include "lesson/ClassList.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvan {

// What reading one class found: the class, with the lines of its file that were left out; or, when the
// file could not be read or is not a class list at all, no class and a sentence that names the file.
struct ClassFileLoad {
    std::optional<ClassList> list;
    std::vector<ClassFileProblem> problems;
    QString failure;
};

class ClassStore {
public:
    // The per-user folder, or another one (tests).
    ClassStore();
    explicit ClassStore(QString folder);

    const QString& Folder() const { return folder_; }
    QString PathOf(const QString& name) const;
    // The classes' names, sorted as a person reads them; a file that cannot be read is named too, so
    // that choosing it says why.
    QStringList Names() const;
    // Reads one class through the guarded reader (the file may have been edited by hand, or be anything).
    ClassFileLoad Load(const QString& name) const;
    // Writes one class whole (a failed write leaves the old file). Returns the reason on failure.
    std::optional<QString> Save(const ClassList& list) const;
    std::optional<QString> Remove(const QString& name) const;

private:
    QString folder_;
};

} // namespace sorvan
