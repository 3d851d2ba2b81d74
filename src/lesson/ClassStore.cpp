/*
 * Maps class names to CSV files and looks for them in the user's own folder first, then in the
 * shared ones. Reading goes through SourcePathOf, which picks the file, then through the
 * size-limited reader and the CSV parser. Saving and removing go through PathOf, so they act on
 * the user's folder. The folders are set at construction but listed anew on each call, so no list
 * of names can go stale.
 */
#include "lesson/ClassStore.h"

#include "files/FileRemoval.h"
#include "files/RegularFile.h"
#include "files/WholeFileSave.h"
#include "lesson/SafeFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace sorvan {

namespace {

const QString Suffix = QStringLiteral(".csv");
const QString ClassesBelowData = QStringLiteral("/sorvan/classes");

QStringList TitlesIn(const QString& folder) {
    QStringList names;
    // QDir::System adds entries that QDir::Files alone leaves out, such as broken links, so they
    // are listed and Load can say what is wrong with them.
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::System))
        names << TitleOfFileName(file, Suffix);
    return names;
}

// XDG_DATA_DIRS in its order (the first that has a class wins), without the user's own folder, which
// Qt lists first.
QStringList SystemClassFolders(const QString& own) {
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // Both paths are cleaned before they are compared, so a doubled or trailing slash does not
        // make one folder look like two.
        const QString folder = QDir::cleanPath(data + ClassesBelowData);
        if (folder != QDir::cleanPath(own) && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

} // namespace

ClassStore::ClassStore()
    : ClassStore(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + ClassesBelowData) {
    // Filled in the body because it needs folder_, which the constructor delegated to has set by
    // now.
    sharedFolders_ = SystemClassFolders(folder_);
}

ClassStore::ClassStore(QString folder, QStringList sharedFolders)
    : folder_(std::move(folder)), sharedFolders_(std::move(sharedFolders)) {}

QString ClassStore::PathOf(const QString& name) const {
    return folder_ + u'/' + FileNameOfTitle(name, Suffix);
}

QStringList ClassStore::OwnNames() const {
    QStringList names = TitlesIn(folder_);
    SortNaturally(names);
    return names;
}

QStringList ClassStore::SharedNames() const {
    // Folders are read in their order and a name already taken is skipped, so this list agrees
    // with the file SourcePathOf finds.
    const QStringList own = TitlesIn(folder_);
    QStringList names;
    for (const QString& folder : sharedFolders_)
        for (const QString& name : TitlesIn(folder))
            if (!own.contains(name) && !names.contains(name))
                names << name;
    SortNaturally(names);
    return names;
}

QStringList ClassStore::Names() const {
    // Both parts are sorted already, but joined they are not. SharedNames leaves out the own
    // names, so no class appears in both parts.
    QStringList names = OwnNames() + SharedNames();
    SortNaturally(names);
    return names;
}

// A class found nowhere counts as not shared, because SourcePathOf then falls back to the own
// path.
bool ClassStore::IsShared(const QString& name) const {
    return SourcePathOf(name) != PathOf(name);
}

QString ClassStore::SourcePathOf(const QString& name) const {
    const QString own = PathOf(name);
    // exists() follows links and is false for a broken one. The second test keeps such a link in
    // front of a shared class of the same name, as the name lists do.
    if (QFileInfo::exists(own) || QFileInfo(own).isSymLink())
        return own;
    const QString file = FileNameOfTitle(name, Suffix);
    for (const QString& folder : sharedFolders_) {
        const QString shared = folder + u'/' + file;
        if (QFileInfo::exists(shared))
            return shared;
    }
    // With no file at all the own path is returned, so Load names that path when it reports the
    // class as missing.
    return own;
}

ClassFileLoad ClassStore::Load(const QString& name) const {
    const QString path = SourcePathOf(name);
    const RegularFileRead file = ReadRegularFile(path, ClassFileMaxBytes);
    if (file.outcome != RegularFileRead::Outcome::Read) {
        const QString why = file.outcome == RegularFileRead::Outcome::Missing
                                ? QCoreApplication::translate("ClassStore", "it does not exist")
                                : file.failure;
        return {std::nullopt, {}, UnreadableFileText(path, why)};
    }
    // The limit below is relative: 3 names with 3 problems are still a class, 3 names with 4
    // problems are not.
    ClassFileRead read = ReadClassCsv(file.bytes);
    // A file with more lines that cannot be taken than names, or with bytes no text has, is something
    // else under a class's name: no names from it.
    if (read.notText || read.problems.size() > std::size_t(read.names)) {
        const QString why = QCoreApplication::translate("ClassStore", "it is not a class list");
        return {std::nullopt, {}, UnreadableFileText(path, why)};
    }
    return {ClassList{name, read.seats}, std::move(read.problems), {}};
}

std::optional<QString> ClassStore::Save(const ClassList& list) const {
    if (list.name.trimmed().isEmpty())
        return QCoreApplication::translate("ClassStore", "A class needs a name.");
    // mkpath also succeeds when the folder is there already, so the first save creates it and
    // later ones pass through.
    if (!QDir().mkpath(folder_))
        return QCoreApplication::translate("ClassStore", "The folder %1 cannot be made.").arg(folder_);
    return SaveWholeFile(PathOf(list.name), WriteClassCsv(list));
}

std::optional<QString> ClassStore::Remove(const QString& name) const {
    // Asked first, as the own folder holds no such file to remove. With an own copy present this
    // is false: the copy goes, and the shared class shows again.
    if (IsShared(name))
        return QCoreApplication::translate("ClassStore",
                                           "it is shared by the school (in %1) and only IT can change it")
            .arg(QFileInfo(SourcePathOf(name)).absolutePath());
    return RemoveFile(PathOf(name));
}

} // namespace sorvan
