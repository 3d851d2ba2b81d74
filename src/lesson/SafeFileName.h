// File names made from names a teacher types: a name never names another folder or a hidden file.
#pragma once

#include <QString>
#include <QStringList>

namespace sorvan {

// The name with '/', '\', '%', control characters and a leading '.' written as %XX, then the suffix
// ("3/B" with ".csv" is "3%2FB.csv"). Other characters, non-ASCII included, stay readable.
QString FileNameOfTitle(const QString& title, const QString& suffix);
QString TitleOfFileName(const QString& fileName, const QString& suffix);

} // namespace sorvan

namespace sorvan {

// Names in the order a person expects ("Class 9" before "Class 10"), whatever the locale's collator offers.
void SortNaturally(QStringList& names);

} // namespace sorvan
