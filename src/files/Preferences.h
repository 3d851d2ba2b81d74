// What the console remembers for one teacher between runs, apart from the settings file.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace sorvan {

struct Preferences {
    QSize windowSize;       // the console's size when last closed; not valid: the designed size
    bool maximized = false; // whether it was maximised
    QString language;       // a language code ("de"); empty: the system's language
    QString currentClass;   // the class in the lab; empty: none
    bool firstNamesOnly = false; // the seats show first names only, not whole names

    bool operator==(const Preferences&) const = default;
};

// What a read found: the values it could take, and a sentence for each thing it could not (each names
// the file). A value that cannot be taken keeps its default.
struct PreferencesRead {
    Preferences values;
    QStringList problems;
    bool tookOverOlderFiles = false; // the values come from the older files the preference file replaces
};

// The sentence for a value a file holds that cannot be taken.
QString InvalidPreferenceText(const QString& path, const QString& key, const QString& value);

// The checks every source of preferences shares; each says whether the text can be taken.
bool TakeWindowSize(int width, int height, Preferences& values);
bool TakeLanguage(const QString& code, Preferences& values);
bool TakeClass(const QString& name, Preferences& values);

} // namespace sorvan
