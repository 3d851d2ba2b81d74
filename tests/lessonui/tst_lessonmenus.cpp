/*
 * Checks the class and set-up menus together with the stores and the controller behind them, in a
 * real window but with a fake link that records what is sent. Entries are triggered from code, and
 * the outcome is read from signals, from files in a temporary folder, from the menu itself or from
 * the recorded keys. No menu is opened on screen, so the tests emit aboutToShow themselves to have
 * its entries brought up to date.
 */
#include "lessonui/ClassEditor.h"
#include "lessonui/LessonMenus.h"
#include "protocol/StateFlags.h"

#include "FakeLinkControl.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorvan;

namespace {

// Separators are left out, so positions in the list count only the entries with text.
QStringList Titles(const QMenu* menu) {
    QStringList titles;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            titles << a->text();
    return titles;
}

// The text must match exactly, with the & of the shortcut and the … at the end. A missing entry
// gives nullptr, which is also how a test shows that an entry is gone.
QAction* Find(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestLessonMenus : public QObject {
    Q_OBJECT
private slots:
    void menusStandBeforeHelpAndRememberTheClass();
    void aStateSavedAsSetupIsAppliedFromTheMenu();
    void schoolClassesStandApartAndStayTheSchools();
};

void TestLessonMenus::menusStandBeforeHelpAndRememberTheClass() {
    QTemporaryDir dir;
    QMainWindow window;
    window.menuBar()->addMenu("&Menu");
    window.menuBar()->addMenu("&Help");
    const ClassStore classes(dir.path() + "/classes");
    ClassList b{QStringLiteral("5B"), {}};
    b.seats[2] = QStringLiteral("Chloé");
    QCOMPARE(classes.Save(b), std::nullopt);
    FakeLinkControl link;
    KeyPath path(link);
    SetupController controller(path, {});

    // The last argument names the class to start with. The store holds only 5B, so no class is
    // chosen.
    LessonMenus menus(
        *window.menuBar(), window, classes, SetupStore(dir.path() + "/setups"), controller,
        [] { return TStateImage{}; }, QStringLiteral("Removed since"));
    QStringList bar;
    for (const QAction* a : window.menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{"&Menu", "&Class", "&Set-ups", "&Help"}));
    QCOMPARE(menus.CurrentClassName(), QString()); // a class that is gone is not chosen

    QSignalSpy changed(&menus, &LessonMenus::ClassChanged);
    QSignalSpy chosen(&menus, &LessonMenus::CurrentClassChosen);
    emit menus.ClassMenu()->aboutToShow();
    QCOMPARE(Titles(menus.ClassMenu()).mid(0, 2), (QStringList{"No class", "5B"}));
    Find(menus.ClassMenu(), "5B")->trigger();
    QCOMPARE(chosen.last().at(0).toString(), QStringLiteral("5B"));
    const auto list = changed.last().at(0).value<std::optional<ClassList>>();
    QVERIFY(list.has_value());
    QCOMPARE(list->seats[2], QStringLiteral("Chloé"));
}

void TestLessonMenus::aStateSavedAsSetupIsAppliedFromTheMenu() {
    QTemporaryDir dir;
    QMainWindow window;
    window.menuBar()->addMenu("&Help");
    FakeLinkControl link;
    KeyPath path(link);
    SetupController controller(path, {});
    TStateImage unit{};
    unit[std::size_t(StateFlag::Mic)] = 1;
    // Takes the place of the dialogs, which would wait for someone to answer. The name is always
    // given; each question is kept in the list and answered with no.
    LessonMenus::Ask ask;
    ask.text = [](const QString&, const QString&) { return std::optional<QString>("Teacher talks"); };
    QStringList questions;
    ask.confirm = [&](const QString&, const QString& question) {
        questions << question;
        return false;
    };
    // The state is fetched through a reference, so the menus see unit as it is when they ask and
    // not as it was here.
    LessonMenus menus(
        *window.menuBar(), window, ClassStore(dir.path() + "/classes"), SetupStore(dir.path() + "/setups"),
        controller, [&unit] { return unit; }, QString(), ask);
    QSignalSpy messages(&menus, &LessonMenus::Message);

    // With the link down the lamps may be stale: the teacher is asked, and a no saves nothing.
    menus.SetLinkDown(true);
    menus.SaveStateAsSetup();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].contains("no connection"), qPrintable(questions[0]));
    QCOMPARE(SetupStore(dir.path() + "/setups").Names(), QStringList{});

    menus.SetLinkDown(false);
    menus.SaveStateAsSetup(); // connected: no question
    QVERIFY(messages.last().at(0).toString().contains("Teacher talks"));
    QCOMPARE(questions.size(), 1);

    // The unit has moved on; the set-up brings the microphone back.
    unit = TStateImage{};
    // The controller has to learn that the microphone is off now; the set-up then differs in one
    // function, which takes one key.
    controller.OnFrame(unit);
    emit menus.SetupMenu()->aboutToShow();
    QAction* apply = Find(menus.SetupMenu(), "Teacher talks");
    QVERIFY(apply);
    apply->trigger();
    QCOMPARE(link.sent.size(), std::size_t(1));
    // Both halves of the press of key 35, the microphone's, go out in one send.
    QCOMPARE(link.sent[0].first, std::string("ST35D ST35U"));
    QVERIFY(link.sent[0].second);
}

// The school's shared classes after the teacher's own, under a line that says whose they are; one of
// them may be chosen and edited (saving makes the teacher's copy) but not deleted.
void TestLessonMenus::schoolClassesStandApartAndStayTheSchools() {
    QTemporaryDir dir;
    QMainWindow window;
    window.menuBar()->addMenu("&Help");
    ClassList own{QStringLiteral("My 5B"), {}};
    own.seats[0] = QStringLiteral("Chloé");
    ClassList school{QStringLiteral("7b"), {}};
    school.seats[0] = QStringLiteral("Anna Kowalska");
    QCOMPARE(ClassStore(dir.path() + "/classes").Save(own), std::nullopt);
    QCOMPARE(ClassStore(dir.path() + "/shared").Save(school), std::nullopt);
    const ClassStore classes(dir.path() + "/classes", {dir.path() + "/shared"});
    FakeLinkControl link;
    KeyPath path(link);
    SetupController controller(path, {});
    LessonMenus menus(
        *window.menuBar(), window, classes, SetupStore(dir.path() + "/setups"), controller,
        [] { return TStateImage{}; }, QString());
    emit menus.ClassMenu()->aboutToShow();
    QCOMPARE(Titles(menus.ClassMenu()).mid(0, 4),
             (QStringList{"No class", "My 5B", "Shared by the school:", "7b"}));
    // The heading is an action like the classes around it, so it is disabled to keep it from being
    // chosen as one.
    QVERIFY(!Find(menus.ClassMenu(), "Shared by the school:")->isEnabled());
    Find(menus.ClassMenu(), "7b")->trigger();
    emit menus.ClassMenu()->aboutToShow();
    QVERIFY(Find(menus.ClassMenu(), "&Edit class…")->isEnabled());
    QVERIFY(!Find(menus.ClassMenu(), "&Delete class…")->isEnabled());

    // Editing it says whose it is; saving keeps the teacher's own copy, which can then be deleted.
    Find(menus.ClassMenu(), "&Edit class…")->trigger();
    ClassEditor& editor = menus.Editor();
    QVERIFY2(editor.Report->isVisibleTo(&editor) && editor.Report->toPlainText().contains("school"),
             qPrintable(editor.Report->toPlainText()));
    // Row 1 is seat 2, empty in the school's list. The two lists now differ, so the comparison
    // below would notice if the school's file had been written.
    editor.Seats->item(1, 0)->setText(QStringLiteral("Ben Nowak"));
    QVERIFY(editor.Save());
    QVERIFY(!classes.IsShared("7b"));
    QCOMPARE(ClassStore(dir.path() + "/shared").Load("7b").list, std::optional<ClassList>(school));
    emit menus.ClassMenu()->aboutToShow();
    // 7b was the only shared class and is now hidden by the teacher's copy, so the heading goes as
    // well. The chosen class keeps its name but is now the teacher's own, hence Delete is enabled.
    QVERIFY(!Find(menus.ClassMenu(), "Shared by the school:"));
    QVERIFY(Find(menus.ClassMenu(), "&Delete class…")->isEnabled());
    editor.close();

    // First names only: checked in the menu, told to the console, remembered by the caller.
    QSignalSpy firstNames(&menus, &LessonMenus::FirstNamesOnlyChosen);
    QAction* toggle = Find(menus.ClassMenu(), "&First names only");
    QVERIFY(toggle && toggle->isCheckable() && !toggle->isChecked());
    toggle->trigger();
    QCOMPARE(firstNames.size(), 1);
    QVERIFY(firstNames.last().at(0).toBool());
    emit menus.ClassMenu()->aboutToShow();
    // Looked up again after aboutToShow, since the check mark must survive the menu being prepared
    // anew.
    QVERIFY(Find(menus.ClassMenu(), "&First names only")->isChecked());
}

QTEST_MAIN(TestLessonMenus)
#include "tst_lessonmenus.moc"
