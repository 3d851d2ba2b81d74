/*
 * Offers the system's language and the listed ones as checkable items, each carrying its code as
 * data, empty for the system's. Triggering an item runs Choose, which stores the code when there
 * are preferences and then switches the translators. The switch comes back as a LanguageChange
 * event, on which the menu renews its own texts.
 */
#include "app/LanguageMenu.h"

#include "app/Language.h"
#include "files/UserPreferences.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace sorvan {

LanguageMenu::LanguageMenu(Translations& translations, UserPreferences* preferences, QWidget* parent)
    : QMenu(parent), translations_(translations), preferences_(preferences) {
    setObjectName(QStringLiteral("LanguageMenu"));
    group_ = new QActionGroup(this);
    system_ = addAction(QString());
    system_->setObjectName(QStringLiteral("Language_system"));
    system_->setData(QString());
    addSeparator();
    for (const LanguageChoice& language : Languages()) {
        // Each language by its own name, so that it is found whatever language is showing.
        QAction* item = addAction(language.name);
        item->setObjectName(QStringLiteral("Language_") + language.code);
        item->setData(language.code);
    }
    for (QAction* item : actions()) {
        if (item->isSeparator())
            continue;
        item->setCheckable(true);
        group_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { Choose(item->data().toString()); });
    }
    // setChecked emits toggled, not triggered, so marking the starting item does not run Choose.
    Item(preferences_ ? preferences_->Values().language : QString())->setChecked(true);
    RetranslateUi();
}

QAction* LanguageMenu::Item(const QString& code) const {
    for (QAction* item : group_->actions())
        if (item->data().toString() == code)
            return item;
    // A code without an item falls back to the system's, so the result is never null once the
    // constructor has added that item.
    return system_;
}

void LanguageMenu::Choose(const QString& code) {
    if (preferences_) {
        Preferences changed = preferences_->Values();
        changed.language = code;
        // A failed save is only logged; the language still changes for this run.
        if (const auto failure = preferences_->Change(changed))
            qWarning("%s", qPrintable(*failure));
    }
    // Use would take an empty code for an unknown one and show English, so the system's language
    // is worked out first.
    translations_.Use(code.isEmpty() ? LanguageForLocale(QLocale::system()) : code);
}

void LanguageMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMenu::changeEvent(event);
}

void LanguageMenu::RetranslateUi() {
    setTitle(QCoreApplication::translate("LanguageMenu", "&Language"));
    system_->setText(QCoreApplication::translate("LanguageMenu", "System Language"));
}

} // namespace sorvan
