/*
 * Holds one run's preferences in memory, filled from file_ at construction and written back
 * through it when Change receives different values.
 */
#include "files/UserPreferences.h"

namespace sorvan {

UserPreferences::UserPreferences(PreferencesFile file) : file_(std::move(file)) {
    PreferencesRead read = file_.Read();
    values_ = read.values;
    problems_ = std::move(read.problems);
    // Older files that yield nothing but defaults cause no write.
    if (read.tookOverOlderFiles && values_ != Preferences{})
        if (auto failure = file_.Write(values_))
            problems_ << *failure;
}

void UserPreferences::RefuseLanguage() {
    // The problem text takes the language, so it is built before the value is cleared.
    problems_ << InvalidPreferenceText(file_.Path(), QStringLiteral("Language"), values_.language);
    values_.language.clear();
}

std::optional<QString> UserPreferences::Change(const Preferences& values) {
    if (values == values_)
        return std::nullopt;
    values_ = values;
    return file_.Write(values_);
}

} // namespace sorvan
