// The three small files the preference file replaces (window.ini, language.conf, lesson.conf, in the
// same folder), as earlier versions wrote them: read once, when the preference file does not exist yet,
// so that a teacher's values carry over. They are read, never written or removed.
#pragma once

#include "files/Preferences.h"

#include <QByteArray>
#include <QString>

namespace sorvan {

// What the older files in folder hold. tookOverOlderFiles is set when any of them was there.
PreferencesRead ReadOlderPreferences(const QString& folder);

// A text value as those files stored it: quoted when it held a comma, with \" \\ \xHHHH escapes, and a
// leading @ doubled. The quotes around the whole value are already gone (ReadIniBytes).
QString OlderPreferenceText(const QByteArray& stored);

} // namespace sorvan
