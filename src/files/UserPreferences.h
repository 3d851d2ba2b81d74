// A teacher's preferences through one run: read once at start, each change saved when it is made.
#pragma once

#include "files/PreferencesFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sorvan {

class UserPreferences {
public:
    // Reads the file. Values taken over from the older files are written to the new file at once, so
    // that the older files are read this once only.
    explicit UserPreferences(PreferencesFile file);

    const Preferences& Values() const { return values_; }
    // What the read at start could not take, one sentence each (and a failed takeover's save).
    const QStringList& Problems() const { return problems_; }
    const PreferencesFile& File() const { return file_; }

    // The language read is not one the program speaks: reported as a problem and not used (the file
    // keeps it until the teacher chooses another).
    void RefuseLanguage();

    // Keeps the values and saves them when they differ from what the run knows; why a save failed, or
    // nothing. The values stay in force for this run either way.
    std::optional<QString> Change(const Preferences& values);

private:
    PreferencesFile file_;
    Preferences values_;
    QStringList problems_;
};

} // namespace sorvan
