// The lesson's two menus on the console: "Class" (which class sits in the lab, and its list) and
// "Set-ups" (apply one, for a time or for good; save the unit's state as one; cancel).
#pragma once

#include "lesson/ClassStore.h"
#include "lesson/SetupFile.h"
#include "lessonui/SetupController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace sorvan {

class ClassEditor;

class LessonMenus : public QObject {
    Q_OBJECT
public:
    // What the menus ask of the teacher; the program asks with dialogs, tests answer directly.
    struct Ask {
        std::function<std::optional<QString>(const QString& title, const QString& label)> text;
        std::function<std::optional<int>(const QString& title, const QString& label)> minutes;
        std::function<bool(const QString& title, const QString& question)> confirm;
    };
    // currentClass: the class chosen last time (empty: none). image: the unit's state as last drawn.
    LessonMenus(QMenuBar& bar, QWidget& window, ClassStore classes, SetupStore setups,
                SetupController& controller, std::function<TStateImage()> image, QString currentClass,
                Ask ask = {});
    ~LessonMenus() override;

    QMenu* ClassMenu() const { return classMenu_; }
    QMenu* SetupMenu() const { return setupMenu_; }
    const QString& CurrentClassName() const { return current_; }
    // Reads the current class's file; what could not be read, or was left out, goes to Message.
    std::optional<ClassList> CurrentClass();

    // The same as the menu items do.
    void ChooseClass(const QString& name);
    void SaveStateAsSetup();
    void ApplySetup(const QString& name, std::optional<int> minutes);
    ClassEditor& Editor();
    // While no unit is connected the lamps are not current: saving them as a set-up asks first.
    void SetLinkDown(bool down) { linkDown_ = down; }
    // Whether the seats show first names only (the menu's check mark; the console draws them).
    bool FirstNamesOnly() const { return firstNamesOnly_; }
    void SetFirstNamesOnly(bool on);

signals:
    // The class on the seats changed (chosen, edited, or none): the console shows its names.
    void ClassChanged(const std::optional<sorvan::ClassList>& list);
    // The chosen class's name, to be remembered for the next start.
    void CurrentClassChosen(const QString& name);
    // The teacher chose whole names or first names under the seats.
    void FirstNamesOnlyChosen(bool on);
    // A line for the teacher (a set-up saved, a file that could not be written).
    void Message(const QString& text);

private:
    void Retranslate();
    void FillClassMenu();
    void FillSetupMenu();
    void EditClass(bool fresh);
    void DeleteClass();
    void DeleteSetup(const QString& name);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget& window_;
    ClassStore classes_;
    SetupStore setups_;
    bool linkDown_ = false;
    bool firstNamesOnly_ = false;
    SetupController& controller_;
    std::function<TStateImage()> image_;
    QString current_;
    Ask ask_;
    QMenu* classMenu_;
    QMenu* setupMenu_;
    QPointer<ClassEditor> editor_;
};

} // namespace sorvan
