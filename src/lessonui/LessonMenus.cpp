/*
 * Builds the Class and Set-ups menus and carries out their items. Both menus are refilled from the
 * stores each time they open, so changes to the stored lists need no separate refresh. A choice of
 * class goes through ChooseClass, also after a save in the editor or a deletion; it updates the
 * current name and then signals the name and the loaded list. Set-ups are loaded here and handed
 * to the controller, which does the applying. Questions go through the functions in Ask, and
 * failures are reported by the Message signal.
 */
#include "lessonui/LessonMenus.h"

#include "lessonui/ClassEditor.h"

#include <QActionGroup>
#include <QEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace sorvan {

namespace {

// Fills in only the questions the caller left empty, so a test can answer one and leave the others
// to dialogs. Afterwards all three can be called without a check.
LessonMenus::Ask WithDialogs(LessonMenus::Ask ask, QWidget* parent) {
    if (!ask.text)
        ask.text = [parent](const QString& title, const QString& label) -> std::optional<QString> {
            bool ok = false;
            const QString text =
                QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
            // A name of nothing but spaces counts as cancelled. Otherwise inner runs of spaces
            // shrink too: “ Group   work ” becomes “Group work”.
            if (!ok || text.simplified().isEmpty())
                return std::nullopt;
            return text.simplified();
        };
    if (!ask.minutes)
        ask.minutes = [parent](const QString& title, const QString& label) -> std::optional<int> {
            bool ok = false;
            // The dialog starts at 10 and accepts 1 to 240 minutes in steps of 1.
            const int minutes = QInputDialog::getInt(parent, title, label, 10, 1, 240, 1, &ok);
            return ok ? std::optional<int>(minutes) : std::nullopt;
        };
    if (!ask.confirm)
        ask.confirm = [parent](const QString& title, const QString& question) {
            return QMessageBox::question(parent, title, question) == QMessageBox::Yes;
        };
    return ask;
}

} // namespace

LessonMenus::LessonMenus(QMenuBar& bar, QWidget& window, ClassStore classes, SetupStore setups,
                         SetupController& controller, std::function<TStateImage()> image,
                         QString currentClass, Ask ask)
    : QObject(&window), window_(window), classes_(std::move(classes)), setups_(std::move(setups)),
      controller_(controller), image_(std::move(image)), current_(std::move(currentClass)),
      ask_(WithDialogs(std::move(ask), &window)) {
    classMenu_ = new QMenu(&bar);
    classMenu_->setObjectName(QStringLiteral("ClassMenu"));
    setupMenu_ = new QMenu(&bar);
    setupMenu_->setObjectName(QStringLiteral("SetupMenu"));
    // Between the program's own menu and Help, which stays last.
    QAction* help = bar.actions().isEmpty() ? nullptr : bar.actions().last();
    // On an empty bar help is null, and insertMenu then appends. Both menus go in front of the
    // same action, so Class comes before Set-ups.
    bar.insertMenu(help, classMenu_);
    bar.insertMenu(help, setupMenu_);
    connect(classMenu_, &QMenu::aboutToShow, this, &LessonMenus::FillClassMenu);
    connect(setupMenu_, &QMenu::aboutToShow, this, &LessonMenus::FillSetupMenu);
    // Language changes are delivered to widgets, and this object is none, so it listens to the
    // window's events.
    window.installEventFilter(this);
    Retranslate();
    if (!current_.isEmpty() && !classes_.Names().contains(current_))
        current_.clear(); // the class was removed since
    // A first filling gives the menus their items before they are ever opened.
    FillClassMenu();
    FillSetupMenu();
}

LessonMenus::~LessonMenus() = default;

// Only the titles need this: the items are made anew, in the current language, at the next
// opening.
void LessonMenus::Retranslate() {
    classMenu_->setTitle(tr("&Class"));
    setupMenu_->setTitle(tr("&Set-ups"));
}

bool LessonMenus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::LanguageChange)
        Retranslate();
    return QObject::eventFilter(watched, event);
}

std::optional<ClassList> LessonMenus::CurrentClass() {
    if (current_.isEmpty())
        return std::nullopt;
    // A file with bad lines still yields a list, along with a message. Only a load without a list
    // returns nothing.
    ClassFileLoad load = classes_.Load(current_);
    if (!load.list) {
        emit Message(load.failure);
    } else if (!load.problems.empty()) {
        QStringList lines;
        for (const ClassFileProblem& problem : load.problems)
            lines << tr("line %1: %2").arg(problem.line).arg(problem.reason);
        emit Message(tr("The class “%1” has lines that were left out: %2")
                         .arg(current_, lines.join(QStringLiteral("; "))));
    }
    return std::move(load.list);
}

// The name is set first because CurrentClass loads by it. If that load fails, the name stays
// chosen while ClassChanged carries no list.
void LessonMenus::ChooseClass(const QString& name) {
    current_ = name;
    emit CurrentClassChosen(name);
    emit ClassChanged(CurrentClass());
}

void LessonMenus::FillClassMenu() {
    classMenu_->clear();
    auto* group = new QActionGroup(classMenu_);
    const auto add = [&](const QString& text, const QString& name) {
        QAction* action = classMenu_->addAction(text, this, [this, name] { ChooseClass(name); });
        action->setCheckable(true);
        action->setChecked(name == current_);
        group->addAction(action);
    };
    // The empty name stands for no class, so this item is checked when current_ is empty.
    add(tr("No class"), QString());
    for (const QString& name : classes_.OwnNames())
        add(name, name);
    // The school's lists after the teacher's own, under a line that says whose they are.
    if (const QStringList shared = classes_.SharedNames(); !shared.isEmpty()) {
        classMenu_->addSeparator();
        classMenu_->addAction(tr("Shared by the school:"))->setEnabled(false);
        for (const QString& name : shared)
            add(name, name);
    }
    classMenu_->addSeparator();
    QAction* firstNames =
        classMenu_->addAction(tr("&First names only"), this, &LessonMenus::SetFirstNamesOnly);
    firstNames->setCheckable(true);
    firstNames->setChecked(firstNamesOnly_);
    classMenu_->addSeparator();
    classMenu_->addAction(tr("&New class…"), this, [this] { EditClass(true); });
    QAction* edit = classMenu_->addAction(tr("&Edit class…"), this, [this] { EditClass(false); });
    QAction* remove = classMenu_->addAction(tr("&Delete class…"), this, &LessonMenus::DeleteClass);
    // A shared class can be edited, since saving makes an own copy, but it cannot be deleted from
    // here.
    edit->setEnabled(!current_.isEmpty());
    remove->setEnabled(!current_.isEmpty() && !classes_.IsShared(current_));
}

// An unchanged value sends no signal, so setting it again from a listener does not go round in
// circles.
void LessonMenus::SetFirstNamesOnly(bool on) {
    if (on == firstNamesOnly_)
        return;
    firstNamesOnly_ = on;
    emit FirstNamesOnlyChosen(on);
}

// Made on first use and kept for later. The QPointer turns null should the dialog be destroyed,
// and the next call makes another.
ClassEditor& LessonMenus::Editor() {
    if (!editor_) {
        editor_ = new ClassEditor(classes_, &window_);
        connect(editor_, &ClassEditor::Saved, this, [this](const QString& name, const QString&) {
            ChooseClass(name); // the class just saved is the one on the seats
        });
    }
    return *editor_;
}

void LessonMenus::EditClass(bool fresh) {
    ClassEditor& editor = Editor();
    // The dialog on screen with names not saved: they are not replaced without asking.
    if (editor.isVisible() && !editor.MayLeave())
        return;
    // Read after MayLeave, because a save made there chooses the saved class and so can change
    // current_ and its file. Without a list the editor opens empty and unnamed.
    std::optional<ClassList> list = fresh ? std::nullopt : CurrentClass();
    editor.Edit(list.value_or(ClassList{}));
    editor.show();
    editor.raise();
    editor.activateWindow();
}

void LessonMenus::DeleteClass() {
    if (current_.isEmpty() ||
        !ask_.confirm(tr("Delete class"), tr("Delete the class “%1” and its list of names?").arg(current_)))
        return;
    if (const auto failure = classes_.Remove(current_)) {
        emit Message(tr("The class “%1” could not be deleted: %2").arg(current_, *failure));
        return;
    }
    // Choosing no class also tells the console to take the names off the seats; after a failed
    // removal the class stays chosen.
    ChooseClass(QString());
}

void LessonMenus::FillSetupMenu() {
    setupMenu_->clear();
    const QStringList names = setups_.Names();
    for (const QString& name : names)
        setupMenu_->addAction(name, this, [this, name] { ApplySetup(name, std::nullopt); });
    if (names.isEmpty())
        setupMenu_->addAction(tr("No set-ups saved yet"))->setEnabled(false);
    QMenu* timed = setupMenu_->addMenu(tr("Apply for some &minutes"));
    QMenu* remove = setupMenu_->addMenu(tr("&Delete"));
    for (const QString& name : names) {
        // The lambda copies the name, as the list it comes from is gone by the time the item is
        // clicked. A cancelled question applies nothing.
        timed->addAction(name, this, [this, name] {
            if (const auto minutes =
                    ask_.minutes(tr("Timed set-up"), tr("How many minutes for “%1”?").arg(name)))
                ApplySetup(name, minutes);
        });
        remove->addAction(name, this, [this, name] { DeleteSetup(name); });
    }
    timed->setEnabled(!names.isEmpty());
    remove->setEnabled(!names.isEmpty());
    QAction* cancel = setupMenu_->addAction(tr("&Cancel set-up"), &controller_, &SetupController::Cancel);
    // Settled when the menu opens, not while it is on screen.
    cancel->setEnabled(controller_.Busy());
    setupMenu_->addSeparator();
    setupMenu_->addAction(tr("&Save the state as a set-up…"), this, &LessonMenus::SaveStateAsSetup);
}

void LessonMenus::SaveStateAsSetup() {
    if (linkDown_ && !ask_.confirm(tr("Save set-up"),
                                   tr("There is no connection to the control unit, so the lamps may not "
                                      "show its state. Save them as a set-up all the same?")))
        return;
    const auto name = ask_.text(tr("Save set-up"), tr("Name of the set-up:"));
    if (!name)
        return;
    if (setups_.Names().contains(*name) &&
        !ask_.confirm(tr("Save set-up"), tr("Replace the set-up “%1”?").arg(*name)))
        return;
    // The image is fetched only now, after the questions, so what is saved is the state at this
    // moment and not when the menu item was clicked.
    if (const auto failure = setups_.Save(CaptureSetup(image_(), name->toStdString())))
        emit Message(tr("The set-up “%1” could not be saved: %2").arg(*name, *failure));
    else
        emit Message(tr("The set-up “%1” was saved.").arg(*name));
}

// A set-up with unreadable lines is still applied with the rest, after a message naming them.
// Given minutes make it a timed one.
void LessonMenus::ApplySetup(const QString& name, std::optional<int> minutes) {
    const SetupFileLoad load = setups_.Load(name);
    if (!load.setup) {
        emit Message(load.failure);
        return;
    }
    if (!load.problems.isEmpty())
        emit Message(tr("The set-up “%1” has lines that were left out: %2")
                         .arg(name, load.problems.join(QStringLiteral("; "))));
    if (minutes)
        controller_.ApplyFor(*load.setup, std::chrono::minutes(*minutes));
    else
        controller_.Apply(*load.setup);
}

void LessonMenus::DeleteSetup(const QString& name) {
    if (!ask_.confirm(tr("Delete set-up"), tr("Delete the set-up “%1”?").arg(name)))
        return;
    if (const auto failure = setups_.Remove(name))
        emit Message(tr("The set-up “%1” could not be deleted: %2").arg(name, *failure));
}

} // namespace sorvan
