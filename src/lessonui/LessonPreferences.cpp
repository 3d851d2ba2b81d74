/*
 * Keeps one string in an INI file, opening a QSettings on file_ for each read or write, so the
 * object itself caches nothing.
 */
#include "lessonui/LessonPreferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace sorvan {

namespace {
const QString ClassKey = QStringLiteral("Lesson/Class");
}

LessonPreferences::LessonPreferences()
    : LessonPreferences(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/sorvan/lesson.conf")) {}

LessonPreferences::LessonPreferences(QString file) : file_(std::move(file)) {}

QString LessonPreferences::CurrentClass() const {
    return QSettings(file_, QSettings::IniFormat).value(ClassKey).toString();
}

void LessonPreferences::SetCurrentClass(const QString& name) {
    if (name == CurrentClass())
        return;
    QSettings settings(file_, QSettings::IniFormat);
    // A missing key reads back as an empty string, so clearing a class that is already clear
    // returns at the comparison above.
    if (name.isEmpty())
        settings.remove(ClassKey);
    else
        settings.setValue(ClassKey, name);
}

} // namespace sorvan
