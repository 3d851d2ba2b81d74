// The teacher's classes, one file each (named by FileNameOfTitle, so a class name never names another
// folder), in a folder of the user's data (XDG_DATA_HOME/sorvan/classes); beside them, read-only, the
// classes a school's administrator shares with every teacher (sorvan/classes under each folder of
// XDG_DATA_DIRS, so /usr/local/share/sorvan/classes). A teacher's own class hides a shared one of the
// same name, as a user's file hides the system's everywhere in XDG.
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
    // The per-user folder and the system's shared ones, or others (tests).
    ClassStore();
    explicit ClassStore(QString folder, QStringList sharedFolders = {});

    const QString& Folder() const { return folder_; }
    const QStringList& SharedFolders() const { return sharedFolders_; }
    // Where the teacher's own file of this class is (or would be written).
    QString PathOf(const QString& name) const;
    // The classes' names, own and shared, sorted as a person reads them; a file that cannot be read is
    // named too, so that choosing it says why.
    QStringList Names() const;
    QStringList OwnNames() const;
    // The shared classes the teacher has no own class of the same name for.
    QStringList SharedNames() const;
    // A class only the school's shared folder has: it is read from there and never written or removed.
    bool IsShared(const QString& name) const;
    // Reads one class, the teacher's own or else the shared one, through the guarded reader (the file may
    // have been edited by hand, or be anything).
    ClassFileLoad Load(const QString& name) const;
    // Writes one class whole into the teacher's own folder (a failed write leaves the old file); a shared
    // class saved so becomes the teacher's own copy. Returns the reason on failure.
    std::optional<QString> Save(const ClassList& list) const;
    // Removes the teacher's own class; a shared one is refused with the reason.
    std::optional<QString> Remove(const QString& name) const;

private:
    QString SourcePathOf(const QString& name) const;

    QString folder_;
    QStringList sharedFolders_;
};

} // namespace sorvan
