#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace sorvan {

namespace {

const QString LanguageKey = QStringLiteral("Language");

bool Speaks(const QString& code) {
    for (const LanguageChoice& language : Languages())
        if (language.code == code)
            return true;
    return false;
}

} // namespace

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
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString code = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (Speaks(code))
            return code;
    }
    return QStringLiteral("en");
}

QString LanguageFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("sorvan/language.conf"));
}

QString StoredLanguage() {
    const QString code = QSettings(LanguageFile(), QSettings::IniFormat).value(LanguageKey).toString();
    return Speaks(code) ? code : QString();
}

void StoreLanguage(const QString& code) {
    QSettings file(LanguageFile(), QSettings::IniFormat);
    if (code.isEmpty())
        file.remove(LanguageKey);
    else
        file.setValue(LanguageKey, code);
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
    const QString language = Speaks(code) ? code : QStringLiteral("en");
    if (language == current_ && (own_ || language == QLatin1String("en")))
        return current_;
    Remove();
    current_ = language;
    if (language == QLatin1String("en"))
        return current_;
    own_ = std::make_unique<QTranslator>();
    if (own_->load(QStringLiteral(":/i18n/sorvan_") + language))
        QCoreApplication::installTranslator(own_.get());
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    return current_;
}

QString Translations::UseChosenOrSystem() {
    const QString chosen = StoredLanguage();
    return Use(chosen.isEmpty() ? LanguageForLocale(QLocale::system()) : chosen);
}

} // namespace sorvan
