#include "lesson/ClassStore.h"

#include "files/FileRemoval.h"
#include "files/RegularFile.h"
#include "files/WholeFileSave.h"
#include "lesson/SafeFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace sorvan {

namespace {

const QString Suffix = QStringLiteral(".csv");

} // namespace

ClassStore::ClassStore()
    : ClassStore(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/sorvan/classes")) {}

ClassStore::ClassStore(QString folder) : folder_(std::move(folder)) {}

QString ClassStore::PathOf(const QString& name) const {
    return folder_ + u'/' + FileNameOfTitle(name, Suffix);
}

QStringList ClassStore::Names() const {
    QStringList names;
    for (const QString& file : QDir(folder_).entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::System))
        names << TitleOfFileName(file, Suffix);
    SortNaturally(names);
    return names;
}

ClassFileLoad ClassStore::Load(const QString& name) const {
    const QString path = PathOf(name);
    const RegularFileRead file = ReadRegularFile(path, ClassFileMaxBytes);
    if (file.outcome != RegularFileRead::Outcome::Read) {
        const QString why = file.outcome == RegularFileRead::Outcome::Missing
                                ? QCoreApplication::translate("ClassStore", "it does not exist")
                                : file.failure;
        return {std::nullopt, {}, UnreadableFileText(path, why)};
    }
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
    if (!QDir().mkpath(folder_))
        return QCoreApplication::translate("ClassStore", "The folder %1 cannot be made.").arg(folder_);
    return SaveWholeFile(PathOf(list.name), WriteClassCsv(list));
}

std::optional<QString> ClassStore::Remove(const QString& name) const {
    return RemoveFile(PathOf(name));
}

} // namespace sorvan
