// The one preference file: values read back as written, every other line kept; the older small files
// taken over once; every value checked.
#include "files/OlderPreferences.h"
#include "files/UserPreferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorvan;

namespace {

// A failing QVERIFY or QCOMPARE returns from this helper alone: the test is marked failed, but the
// calling test goes on. WriteOnly empties a file that exists, so a second call replaces its text,
// and without the Text flag line ends reach the disk as given.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker instead of empty bytes, so a failed comparison shows
// the cause.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Qt Test runs each slot by itself, and one with a _data partner once per row. Each run makes its
// own temporary directory, so no test sees another's files.
class TestPreferencesFile : public QObject {
    Q_OBJECT
private slots:
    void valuesReadBackAndOtherLinesStay() {
        QTemporaryDir dir;
        const PreferencesFile file(dir.path());
        WriteFile(file.Path(), "; kept by hand\r\n[Preferences]\r\nLanguage=fr\r\n[Other]\r\nMine=1\r\n");
        Preferences values;
        values.windowSize = QSize(1013, 715);
        values.maximized = true;
        values.language = QStringLiteral("de");
        // Quotation marks, a comma, a semicolon, an equals sign and a non-ASCII letter can all
        // upset an ini line or its encoding, so one value carries them together.
        values.currentClass = QStringLiteral("\"7b\", Müller; =x");
        values.firstNamesOnly = true;
        QCOMPARE(file.Write(values), std::nullopt);
        const PreferencesRead read = file.Read();
        QCOMPARE(read.problems, QStringList());
        QCOMPARE(read.values, values);
        const QByteArray text = ReadFile(file.Path());
        // Language must change in its old place, directly below the section header, with the
        // comment and the CRLF line ends kept. Keys the file did not have may come only after it.
        QVERIFY2(text.startsWith("; kept by hand\r\n[Preferences]\r\nLanguage=de\r\n"), text.constData());
        // Header and key are looked for as one piece, so a new key put between them would fail
        // here.
        QVERIFY2(text.contains("[Other]\r\nMine=1\r\n"), text.constData());
    }

    // Each value that cannot be taken is named with the file, and keeps its default; the others are taken.
    void valuesChecked_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("size not a size") << QByteArray("WindowSize=big") << "big";
        // 2147483648 is 2^31, one more than a 32-bit int holds. The next row's 99999999 does fit,
        // so a check for overflow alone would let it through.
        QTest::newRow("size past int") << QByteArray("WindowSize=2147483648x5") << "2147483648x5";
        QTest::newRow("size absurd") << QByteArray("WindowSize=99999999x99999999") << "99999999x99999999";
        QTest::newRow("size negative") << QByteArray("WindowSize=-5x300") << "-5x300";
        QTest::newRow("size zero") << QByteArray("WindowSize=0x0") << "0x0";
        QTest::newRow("maximised neither") << QByteArray("Maximized=2") << "2";
        QTest::newRow("first names neither") << QByteArray("FirstNamesOnly=yes") << "yes";
        QTest::newRow("language not a code") << QByteArray("Language=../../etc") << "../../etc";
        QTest::newRow("class with a control") << QByteArray("Class=7\x01") << "7\x01";
    }
    void valuesChecked() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const PreferencesFile file(dir.path());
        // The row's line first: the first of two equal keys is the one read.
        WriteFile(file.Path(), "[Preferences]\n" + line + "\nLanguage=it\nClass=\"7b\"\n");
        const PreferencesRead read = file.Read();
        // Exactly one problem: the row's value is reported, while the second Language or Class
        // line that some rows produce is not.
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems[0].contains(file.Path()) && read.problems[0].contains(shown),
                 qPrintable(read.problems[0]));
        Preferences expected;
        // In the Language row the file holds ../../etc and then it. The expected language is
        // empty, so a refused first value does not fall back to the later line.
        expected.language = line.startsWith("Language") ? QString() : QStringLiteral("it");
        expected.currentClass = line.startsWith("Class") ? QString() : QStringLiteral("7b");
        QCOMPARE(read.values, expected);
    }

    // A teacher's values in the older files carry over once: the new file is written from them, the old
    // files are left as they were and not read again.
    void olderFilesTakenOverOnce() {
        QTemporaryDir dir;
        WriteFile(dir.filePath("window.ini"), "[Console]\nMaximized=true\nSize=@Size(1013 715)\n");
        WriteFile(dir.filePath("language.conf"), "[General]\nLanguage=es\n");
        // After the C++ escapes the file holds \xfc and \" as plain characters, which have to come
        // back as ü and a quotation mark.
        WriteFile(dir.filePath("lesson.conf"), "[Lesson]\nClass=\"3/B, M\\xfcller \\\"x\\\"\"\n");
        const PreferencesFile file(dir.path());
        {
            // The inner scope ends this object before the second one is made, as between two runs
            // of the program.
            const UserPreferences preferences(file);
            QCOMPARE(preferences.Problems(), QStringList());
            QCOMPARE(preferences.Values().windowSize, QSize(1013, 715));
            QVERIFY(preferences.Values().maximized);
            QCOMPARE(preferences.Values().language, QStringLiteral("es"));
            QCOMPARE(preferences.Values().currentClass, QStringLiteral("3/B, Müller \"x\""));
        }
        QVERIFY(QFile::exists(file.Path()));
        QCOMPARE(ReadFile(dir.filePath("language.conf")), QByteArray("[General]\nLanguage=es\n"));
        // The old file now says it while the new one holds es, so reading es below shows which
        // file was used.
        WriteFile(dir.filePath("language.conf"), "[General]\nLanguage=it\n");
        const UserPreferences nextRun(file);
        QCOMPARE(nextRun.Values().language, QStringLiteral("es"));
        QCOMPARE(nextRun.Values().currentClass, QStringLiteral("3/B, Müller \"x\""));
    }

    void olderTextValues_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("Klasse 7ä") << QStringLiteral("Klasse 7ä");
        QTest::newRow("escaped quote and backslash") << QByteArray("a \\\"b\\\" \\\\c") << "a \"b\" \\c";
        QTest::newRow("Qt 5 escape") << QByteArray("M\\xfcller") << QStringLiteral("Müller");
        // In QSettings files a leading @ starts a typed value such as @Size(1013 715), so text
        // that begins with @ is stored with the sign doubled.
        QTest::newRow("doubled at") << QByteArray("@@home") << "@home";
        // A lone backslash at the end has no character to escape; it stays as text.
        QTest::newRow("escape at the end") << QByteArray("end\\") << "end\\";
    }
    void olderTextValues() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QCOMPARE(OlderPreferenceText(stored), text);
    }

    // Nothing changed, nothing written: a first start and a run that changed nothing leave no file.
    void unchangedIsNotWritten() {
        QTemporaryDir dir;
        UserPreferences preferences{PreferencesFile(dir.path())};
        // Default values equal what an empty directory gives, so Change has nothing to store and
        // still reports success with nullopt.
        QCOMPARE(preferences.Change(Preferences{}), std::nullopt);
        QVERIFY(!QFile::exists(preferences.File().Path()));
    }
};

QTEST_GUILESS_MAIN(TestPreferencesFile)
#include "tst_preferencesfile.moc"
