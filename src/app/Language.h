// The language of every text: the system's, or the one the teacher chose from the menu, remembered per
// user. English is the language the texts are written in; any other comes from the translations built
// into the program, and Qt's own texts (OK, Cancel, the standard boxes) from Qt's translations.
#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <vector>

class QTranslator;

namespace sorvan {

class UserPreferences;

struct LanguageChoice {
    QString code; // "en", "de", ...
    QString name; // in its own language, as a teacher looks for it
};

// The languages the program speaks, English first.
const std::vector<LanguageChoice>& Languages();

// The language for a locale: the first of its user-interface languages that the program speaks, else
// English.
QString LanguageForLocale(const QLocale& locale);

// Whether the program speaks the language of code ("de").
bool SpeaksLanguage(const QString& code);

// The language in use: its translators are installed in the application while the object lives.
// Installing or removing them makes Qt send every window a LanguageChange event.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Uses code's translations; English or a language the program does not speak leaves the English
    // texts. Returns the language now in use.
    QString Use(const QString& code);
    // The teacher's choice (empty: none), or the system's language when there is none.
    QString UseChosenOrSystem(const QString& chosen);
    // The same with the choice the preferences hold; a language the program does not speak is refused
    // there (reported, and the menu shows the system's language), not used.
    QString UseChosenOrSystem(UserPreferences& preferences);
    const QString& Current() const { return current_; }

private:
    void Remove();

    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    QString current_ = QStringLiteral("en");
};

} // namespace sorvan
