/*
 * Checks how class lists and set-ups are written to files and read back. A title becomes a file
 * name that stays inside its folder, the content is written as text, and what is loaded again is
 * compared with the original. Calls that save or remove return nothing on success and a reason
 * when they refuse, hence the comparisons with std::nullopt. Tests that touch the disk each use a
 * temporary folder of their own.
 */
#include "lesson/ClassStore.h"
#include "lesson/SafeFileName.h"
#include "lesson/SetupFile.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace sorvan;

class TestLessonFiles : public QObject {
    Q_OBJECT
private slots:
    void fileNamesStayInTheirFolder_data();
    void fileNamesStayInTheirFolder();
    void classesAreKeptOneFileEach();
    void sharedClassesAreSeenByEveryTeacherAndNeverWritten();
    void setupTextReadsBack();
    void setupTextReportsWhatItDoesNotKnow();
    void setupsAreKeptOneFileEach();
};

void TestLessonFiles::fileNamesStayInTheirFolder_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Class 3B"
                           << "Class 3B.csv";
    QTest::newRow("slash") << "3/B"
                           << "3%2FB.csv";
    QTest::newRow("parent folder") << "../../etc/passwd"
                                   << "%2E.%2F..%2Fetc%2Fpasswd.csv";
    QTest::newRow("hidden") << ".hidden"
                            << "%2Ehidden.csv";
    // The percent sign marks a replaced character, so one in the title has to be replaced itself:
    // 50% becomes 50%25, and reading that back gives 50% again.
    QTest::newRow("percent and backslash") << "50% a\\b"
                                           << "50%25 a%5Cb.csv";
    QTest::newRow("non-ASCII kept") << "Klasse 3ä"
                                    << "Klasse 3ä.csv";
}

void TestLessonFiles::fileNamesStayInTheirFolder() {
    QFETCH(QString, title);
    QFETCH(QString, file);
    QCOMPARE(FileNameOfTitle(title, ".csv"), file);
    QCOMPARE(TitleOfFileName(file, ".csv"), title);
}

void TestLessonFiles::classesAreKeptOneFileEach() {
    QTemporaryDir dir;
    const ClassStore store(dir.path() + "/classes");
    QCOMPARE(store.Names(), QStringList{});

    ClassList a{QStringLiteral("Class 10"), {}};
    a.seats[0] = QStringLiteral("Anna");
    ClassList b{QStringLiteral("Class 9/B"), {}};
    b.seats[23] = QStringLiteral("Zoë");
    QCOMPARE(store.Save(a), std::nullopt);
    QCOMPARE(store.Save(b), std::nullopt);
    // Numbers in the names are ordered by value: 9 comes before 10, although letter by letter
    // "Class 10" would come first. The slash is back too, so these are titles and not file names.
    QCOMPARE(store.Names(), (QStringList{"Class 9/B", "Class 10"}));
    QCOMPARE(store.Load("Class 9/B").list, std::optional<ClassList>(b));

    // A file edited by hand: its problems are reported, its good lines kept.
    QFile edited(store.Folder() + "/Class 10.csv");
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write("Seat;Name\n1;Anna\nnonsense\n2;Ben\n");
    edited.close();
    const ClassFileLoad loaded = store.Load("Class 10");
    QVERIFY(loaded.list);
    QCOMPARE(loaded.list->seats[1], QStringLiteral("Ben"));
    QCOMPARE(loaded.problems.size(), std::size_t(1));
    QCOMPARE(loaded.problems[0].line, 3);

    QCOMPARE(store.Remove("Class 10"), std::nullopt);
    QCOMPARE(store.Names(), QStringList{"Class 9/B"});
    QVERIFY(store.Save(ClassList{QStringLiteral("  "), {}}).has_value()); // a class needs a name
}

void TestLessonFiles::sharedClassesAreSeenByEveryTeacherAndNeverWritten() {
    QTemporaryDir dir;
    const QString system = dir.path() + "/usr-local-share";
    const QString sharedFolder = system + "/sorvan/classes";
    ClassList school{QStringLiteral("7b"), {}};
    school.seats[0] = QStringLiteral("Anna Kowalska");
    QCOMPARE(ClassStore(sharedFolder).Save(school), std::nullopt);
    // Reads the file afresh at each call. A file that cannot be opened gives empty bytes, so the
    // first reading is checked below; otherwise two failed readings would compare as equal.
    const auto sharedBytes = [&] {
        QFile file(sharedFolder + "/7b.csv");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = sharedBytes();
    QVERIFY(!before.isEmpty());
    // As IT installs it: readable by all, writable by none of the teachers.
    QFile::setPermissions(sharedFolder + "/7b.csv", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The folder loses its write permission too, because adding or deleting a file is decided by
    // the folder and not by the file. The execute bits stay, or the files inside could not be
    // reached.
    QFile::setPermissions(sharedFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

    // Two teachers, each with a data folder of their own and the system's folders as XDG gives them.
    qputenv("XDG_DATA_DIRS", (dir.path() + "/empty:" + system).toUtf8());
    // A store built without arguments takes its folders from these variables, and does so while it
    // is built: both are unset again before the stores are first used, and the folders must still
    // be right.
    const auto storeOf = [&](const QString& teacher) {
        qputenv("XDG_DATA_HOME", (dir.path() + '/' + teacher).toUtf8());
        return ClassStore();
    };
    const ClassStore anna = storeOf("anna");
    const ClassStore ben = storeOf("ben");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
    QCOMPARE(anna.Folder(), dir.path() + "/anna/sorvan/classes");
    QCOMPARE(anna.SharedFolders(), (QStringList{dir.path() + "/empty/sorvan/classes", sharedFolder}));
    for (const ClassStore* store : {&anna, &ben}) {
        QCOMPARE(store->Names(), QStringList{"7b"});
        QCOMPARE(store->SharedNames(), QStringList{"7b"});
        QVERIFY(store->IsShared("7b"));
        QCOMPARE(store->Load("7b").list, std::optional<ClassList>(school));
        QVERIFY(store->Remove("7b").has_value()); // refused, with the reason
    }

    // Ben edits the school's list: he gets his own copy, which hides the school's for him alone.
    ClassList bens = school;
    bens.seats[1] = QStringLiteral("Ben Nowak");
    QCOMPARE(ben.Save(bens), std::nullopt);
    // Ben now has two files for 7b, and his own wins: the name is listed once, has moved from the
    // shared names to his own, and Load gives the list with seat 2 filled.
    QVERIFY(!ben.IsShared("7b"));
    QCOMPARE(ben.Names(), QStringList{"7b"});
    QCOMPARE(ben.OwnNames(), QStringList{"7b"});
    QCOMPARE(ben.SharedNames(), QStringList{});
    QCOMPARE(ben.Load("7b").list, std::optional<ClassList>(bens));
    QCOMPARE(anna.Load("7b").list, std::optional<ClassList>(school));
    QCOMPARE(sharedBytes(), before);
    // Removing his copy gives him the school's list again.
    QCOMPARE(ben.Remove("7b"), std::nullopt);
    QVERIFY(ben.IsShared("7b"));
    QCOMPARE(sharedBytes(), before);
}

void TestLessonFiles::setupTextReadsBack() {
    Setup setup;
    setup.name = "Dialogue in pairs";
    // A function can be wanted on, wanted off or not mentioned at all. The flags left unset here
    // are the third case and must not appear in the text.
    setup.wanted[std::size_t(StudentFlag(1))] = true;
    setup.wanted[std::size_t(StudentFlag(24))] = false;
    setup.wanted[std::size_t(StateFlag::PairMode)] = true;
    setup.wanted[std::size_t(StateFlag::PlayingOn)] = false;
    setup.wanted[std::size_t(StateFlag::PlayCd)] = true;
    setup.wanted[std::size_t(StateFlag::RecPc)] = true;
    const QByteArray text = WriteSetupText(setup);
    QCOMPARE(text, QByteArray("Name=Dialogue in pairs\nOn=S1,Pair\nOff=S24,Play\nPlayer=CD\nRecorder=PC\n"));
    QStringList problems;
    QCOMPARE(ReadSetupText(text, &problems), setup);
    QCOMPARE(problems, QStringList{});
}

void TestLessonFiles::setupTextReportsWhatItDoesNotKnow() {
    QStringList problems;
    // The text starts with a UTF-8 byte order mark. If it stuck to the first key, Name would not
    // be recognised and there would be a fifth problem. S99 is reported alone, while its
    // neighbours S1 and mic, in lower case, are still taken.
    const Setup setup = ReadSetupText(
        "\xEF\xBB\xBFName=X\nOn=S1,S99,mic\nPlayer=Gramophone\nColour=red\nnonsense\n", &problems);
    QCOMPARE(setup.wanted[std::size_t(StudentFlag(1))], std::optional<bool>(true));
    QCOMPARE(setup.wanted[std::size_t(StateFlag::Mic)], std::optional<bool>(true));
    QCOMPARE(problems.size(), 4);
    // The 2 is the line number: On stands in the second line, and S99 has no 2 of its own.
    QVERIFY(problems[0].contains("S99") && problems[0].contains("2"));
    QVERIFY(problems[1].contains("Gramophone"));
    QVERIFY(problems[2].contains("Colour"));
    QVERIFY(problems[3].contains("nonsense"));
}

void TestLessonFiles::setupsAreKeptOneFileEach() {
    QTemporaryDir dir;
    const SetupStore store(dir.path() + "/setups");
    Setup setup;
    setup.name = "Everyone hears me";
    setup.wanted[std::size_t(StateFlag::GroupAll)] = true;
    QCOMPARE(store.Save(setup), std::nullopt);
    QCOMPARE(store.Names(), QStringList{"Everyone hears me"});
    QCOMPARE(store.Load("Everyone hears me").setup, std::optional<Setup>(setup));
    QCOMPARE(store.Remove("Everyone hears me"), std::nullopt);
    QCOMPARE(store.Names(), QStringList{});
}

QTEST_GUILESS_MAIN(TestLessonFiles)
#include "tst_lessonfiles.moc"
