/*
 * Decides which of the listed languages the program shows and keeps the matching Qt translators
 * installed. A chosen code is checked against the list in Languages(), and a system locale is
 * reduced to such a code. Both routes end in Translations::Use, which takes the old translators
 * out before it installs new ones.
 */
#include "app/Language.h"

#include "files/UserPreferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sorvan {

bool SpeaksLanguage(const QString& code) {
    for (const LanguageChoice& language : Languages())
        if (language.code == code)
            return true;
    return false;
}

const std::vector<LanguageChoice>& Languages() {
    static const std::vector<LanguageChoice> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
    };
    return languages;
}

QString LanguageForLocale(const QLocale& locale) {
    // "de-AT", "fr_CA" and "de" all name German; the C locale names none of ours.
    for (QString name : locale.uiLanguages()) {
        // "fr_CA" becomes "fr-CA", whose first section is "fr". With "sv-SE" before "de-DE" the
        // loop passes over "sv" and returns "de".
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString code = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (SpeaksLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

Translations::Translations() = default;

Translations::~Translations() {
    Remove();
}

void Translations::Remove() {
    if (own_)
        QCoreApplication::removeTranslator(own_.get());
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
    own_.reset();
    qt_.reset();
}

QString Translations::Use(const QString& code) {
    const QString language = SpeaksLanguage(code) ? code : QStringLiteral("en");
    // Choosing the language in use again changes nothing and sends no event. current_ is "en"
    // before anything is loaded, so own_ is tested too; otherwise a first Use("en") would skip its
    // plural forms.
    if (language == current_ && own_)
        return current_;
    Remove();
    current_ = language;
    // English has a file too, for its plural forms only; Qt's own texts are English already.
    own_ = std::make_unique<QTranslator>();
    if (own_->load(QStringLiteral(":/i18n/sorvan_") + language))
        QCoreApplication::installTranslator(own_.get());
    if (language == QLatin1String("en"))
        return current_;
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    return current_;
}

QString Translations::UseChosenOrSystem(const QString& chosen) {
    return Use(SpeaksLanguage(chosen) ? chosen : LanguageForLocale(QLocale::system()));
}

QString Translations::UseChosenOrSystem(UserPreferences& preferences) {
    // An empty language means no choice was made, so it is not refused.
    if (!preferences.Values().language.isEmpty() && !SpeaksLanguage(preferences.Values().language))
        preferences.RefuseLanguage();
    return UseChosenOrSystem(preferences.Values().language);
}

} // namespace sorvan
