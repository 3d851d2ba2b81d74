// What the lesson remembers for this user: the class last chosen. Its own small file in the user's
// configuration folder ($XDG_CONFIG_HOME/sorvan/lesson.conf), apart from the settings file.
#pragma once

#include <QString>

namespace sorvan {

class LessonPreferences {
public:
    LessonPreferences();
    explicit LessonPreferences(QString file);
    QString CurrentClass() const;
    // Written only when it changes.
    void SetCurrentClass(const QString& name);

private:
    QString file_;
};

} // namespace sorvan
