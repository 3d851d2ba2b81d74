// The menu "Language": the system's language or one of the program's, checked as chosen. A choice
// switches every window at once and is remembered for the user.
#pragma once

#include <QMenu>

class QActionGroup;

namespace sorvan {

class Translations;
class UserPreferences;

class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    // preferences: where the choice is remembered (none: not remembered, as in the picture programs).
    LanguageMenu(Translations& translations, UserPreferences* preferences, QWidget* parent = nullptr);

    // The item of a language code, or of the system's language for an empty code.
    QAction* Item(const QString& code) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Choose(const QString& code);
    void RetranslateUi();

    Translations& translations_;
    UserPreferences* preferences_;
    QActionGroup* group_ = nullptr;
    QAction* system_ = nullptr;
};

} // namespace sorvan
