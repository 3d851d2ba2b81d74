#include "lesson/ClassStore.h"

#include "lesson/SafeFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace sorvan {

namespace {

constexpr qint64 MaxClassFileSize = 1 << 20;
const QString Suffix = QStringLiteral(".csv");

} // namespace

ClassStore::ClassStore()
    : ClassStore(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/sorvan/classes")) {}

ClassStore::ClassStore(QString folder) : folder_(std::move(folder)) {}

QStringList ClassStore::Names() const {
    QStringList names;
    for (const QString& file :
         QDir(folder_).entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::Readable))
        names << TitleOfFileName(file, Suffix);
    SortNaturally(names);
    return names;
}

std::optional<ClassList> ClassStore::Load(const QString& name,
                                          std::vector<ClassFileProblem>* problems) const {
    QFile file(folder_ + u'/' + FileNameOfTitle(name, Suffix));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxClassFileSize)
        return std::nullopt;
    ClassFileRead read = ReadClassCsv(file.read(MaxClassFileSize));
    if (problems)
        *problems = std::move(read.problems);
    return ClassList{name, read.seats};
}

std::optional<QString> ClassStore::Save(const ClassList& list) const {
    if (list.name.trimmed().isEmpty())
        return QCoreApplication::translate("ClassStore", "A class needs a name.");
    if (!QDir().mkpath(folder_))
        return QCoreApplication::translate("ClassStore", "The folder %1 cannot be made.").arg(folder_);
    QSaveFile file(folder_ + u'/' + FileNameOfTitle(list.name, Suffix));
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteClassCsv(list)) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> ClassStore::Remove(const QString& name) const {
    QFile file(folder_ + u'/' + FileNameOfTitle(name, Suffix));
    if (!file.remove())
        return file.errorString();
    return std::nullopt;
}

} // namespace sorvan
