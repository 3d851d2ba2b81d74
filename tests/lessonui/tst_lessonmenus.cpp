#include "lessonui/LessonMenus.h"
#include "protocol/StateFlags.h"

#include "FakeLinkControl.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorvan;

namespace {

QStringList Titles(const QMenu* menu) {
    QStringList titles;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            titles << a->text();
    return titles;
}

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
    LessonMenus::Ask ask;
    ask.text = [](const QString&, const QString&) { return std::optional<QString>("Teacher talks"); };
    QStringList questions;
    ask.confirm = [&](const QString&, const QString& question) {
        questions << question;
        return false;
    };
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
    controller.OnFrame(unit);
    emit menus.SetupMenu()->aboutToShow();
    QAction* apply = Find(menus.SetupMenu(), "Teacher talks");
    QVERIFY(apply);
    apply->trigger();
    QCOMPARE(link.sent.size(), std::size_t(1));
    QCOMPARE(link.sent[0].first, std::string("ST35D ST35U"));
    QVERIFY(link.sent[0].second);
}

QTEST_MAIN(TestLessonMenus)
#include "tst_lessonmenus.moc"
