// The shipped translations: complete and sound files, each language reaching every window, switching at
// once, the teacher's choice remembered, and English for a language the program does not speak.
#include "FakeLinkControl.h"
#include "app/AboutDialog.h"
#include "app/PortSettingsDialog.h"
#include "app/CommandLine.h"
#include "app/ErrorDialog.h"
#include "app/Language.h"
#include "app/LanguageMenu.h"
#include "files/UserPreferences.h"
#include "app/Settings.h"
#include "console/ConsolePanel.h"
#include "console/LinkDownVeil.h"
#include "console/SeatNameStrip.h"
#include "console/ConsoleWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace sorvan;

namespace {

struct Message {
    QString context, source, translation, type;
    bool numerus = false;   // a text with a count: one form per plural of the language
    bool emptyForm = false; // one of those forms is empty
};

// Every message of a .ts file, or a failure text.
std::vector<Message> ReadTs(const QString& path, QString& failure) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = path + QStringLiteral(": cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
            messages.back().numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.back().numerus)
                messages.back().translation = xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            const QString form = xml.readElementText();
            messages.back().emptyForm = messages.back().emptyForm || form.isEmpty();
            messages.back().translation += form;
        }
    }
    if (xml.hasError())
        failure = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// A menu item's accelerator: one "&" that is not "&&".
bool HasAccelerator(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("&[^&]")));
}

const QStringList ShippedLanguages{"de", "fr", "es", "it"};

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tsFilesComplete_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    // No unfinished, vanished or obsolete entry; each translation keeps the source's placeholders, its
    // menu accelerator and the arrow of a status text.
    void tsFilesComplete() {
        QFETCH(QString, language);
        QString failure;
        const auto messages =
            ReadTs(QDir(SORVAN_TRANSLATIONS_DIR).filePath("sorvan_" + language + ".ts"), failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(messages.size() > 50);
        // Every language has every text of the German file (the lead's lupdate run writes all four).
        QString germanFailure;
        const auto german =
            ReadTs(QDir(SORVAN_TRANSLATIONS_DIR).filePath(QStringLiteral("sorvan_de.ts")), germanFailure);
        QCOMPARE(messages.size(), german.size());
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(" / ") + m.source;
            QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(": ") + m.type));
            QVERIFY2(!m.translation.isEmpty() && !m.emptyForm, qPrintable(where + QStringLiteral(": empty")));
            QVERIFY2(Placeholders(m.translation) == Placeholders(m.source), qPrintable(where));
            QVERIFY2(HasAccelerator(m.translation) == HasAccelerator(m.source), qPrintable(where));
            if (m.source.startsWith(QLatin1String(" -> ")))
                QVERIFY2(m.translation.startsWith(QLatin1String(" -> ")), qPrintable(where));
        }
    }

    // English keeps a file for its plural forms only: every text with a count, each form filled, and the
    // forms in use once English is chosen.
    void englishPlurals() {
        QString failure;
        const auto messages =
            ReadTs(QDir(SORVAN_TRANSLATIONS_DIR).filePath(QStringLiteral("sorvan_en.ts")), failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!messages.empty());
        for (const Message& m : messages) {
            QVERIFY2(m.numerus && m.type.isEmpty() && !m.emptyForm, qPrintable(m.source));
            QVERIFY2(!m.translation.contains(QLatin1String("(s)")), qPrintable(m.source));
        }
        Translations translations;
        translations.Use(QStringLiteral("en"));
        const char* read = "%n name(s) read. Nothing is kept until you save.";
        QCOMPARE(QCoreApplication::translate("sorvan::ClassEditor", read, nullptr, 1),
                 QStringLiteral("1 name read. Nothing is kept until you save."));
        QCOMPARE(QCoreApplication::translate("sorvan::ClassEditor", read, nullptr, 24),
                 QStringLiteral("24 names read. Nothing is kept until you save."));
        translations.Use(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("sorvan::ClassEditor", read, nullptr, 24),
                 QStringLiteral("24 Namen gelesen. Nichts wird behalten, bis Sie speichern."));
    }

    void eachWindowTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("connect");    // console menu
        QTest::addColumn<QString>("tapePlayer"); // a console key's hint
        QTest::addColumn<QString>("wholeClass"); // what a screen reader calls the key "Set Group All"
        QTest::addColumn<QString>("portDialog"); // "Set Ports"
        QTest::addColumn<QString>("error");      // "Error COM Port"
        QTest::addColumn<QString>("about");      // "About.."
        QTest::addColumn<QString>("veil");
        QTest::addColumn<QString>("failed"); // the link's status line
        QTest::newRow("English") << "en"
                                 << "&Connect"
                                 << "Tape Player 1"
                                 << "Whole class"
                                 << "Set Ports"
                                 << "Error COM Port"
                                 << "About.."
                                 << "No connection to the control unit"
                                 << "ttyUSB0 -> failed";
        QTest::newRow("German") << "de"
                                << "&Verbinden"
                                << "Kassettenspieler 1"
                                << "Ganze Klasse"
                                << "Ports einstellen"
                                << "COM-Port-Fehler" << QString::fromUtf8("Über..")
                                << QString::fromUtf8("Keine Verbindung zum Steuergerät")
                                << "ttyUSB0 -> fehlgeschlagen";
        QTest::newRow("French") << "fr"
                                << "&Connecter"
                                << "Lecteur cassette 1"
                                << "Toute la classe"
                                << "Choix du port"
                                << "Erreur du port COM" << QString::fromUtf8("À propos..")
                                << QString::fromUtf8("Pas de connexion avec l'unité de commande")
                                << QString::fromUtf8("ttyUSB0 -> échec");
        QTest::newRow("Spanish") << "es"
                                 << "&Conectar"
                                 << "Reproductor de casete 1"
                                 << "Toda la clase"
                                 << "Elegir puerto"
                                 << "Error del puerto COM"
                                 << "Acerca de.."
                                 << QString::fromUtf8("Sin conexión con la unidad de control")
                                 << QString::fromUtf8("ttyUSB0 -> falló");
        QTest::newRow("Italian") << "it"
                                 << "&Connetti"
                                 << "Lettore cassette 1"
                                 << "Tutta la classe"
                                 << "Scelta della porta"
                                 << "Errore porta COM"
                                 << "Informazioni.."
                                 << QString::fromUtf8("Nessun collegamento con l'unità di controllo")
                                 << "ttyUSB0 -> non riuscito";
        // A language the program does not speak shows the English texts.
        QTest::newRow("Japanese") << "ja"
                                  << "&Connect"
                                  << "Tape Player 1"
                                  << "Whole class"
                                  << "Set Ports"
                                  << "Error COM Port"
                                  << "About.."
                                  << "No connection to the control unit"
                                  << "ttyUSB0 -> failed";
    }
    // Windows made in English take the language at once, and go back to exactly the English texts.
    void eachWindowTranslated() {
        QFETCH(QString, language);
        QFETCH(QString, connect);
        QFETCH(QString, tapePlayer);
        QFETCH(QString, wholeClass);
        QFETCH(QString, portDialog);
        QFETCH(QString, error);
        QFETCH(QString, about);
        QFETCH(QString, veil);
        QFETCH(QString, failed);
        FakeLinkControl link;
        ConsoleWindow program(link);
        // The link's line follows the language; a line given as plain text stays as it is.
        program.SetStatusLine(2, [] {
            return QStringLiteral("ttyUSB0") + QCoreApplication::translate("LinkController", " -> failed");
        });
        program.SetStatusText(1, QStringLiteral("(12ms)L0=80;"));
        PortSettingsDialog ports(link);
        ErrorDialog errorDialog(false, {}, link);
        AboutDialog aboutDialog(nullptr, [](const QUrl&) {});
        auto* key = program.findChild<QAbstractButton*>(QStringLiteral("Key_Play_Tape1"));
        QVERIFY(key);
        {
            Translations translations;
            translations.Use(language);
            QTRY_COMPARE(program.ConnectAction()->text(), connect);
            QCOMPARE(key->toolTip(), tapePlayer);
            QCOMPARE(program.findChild<QAbstractButton*>(QStringLiteral("Key_Gr_All"))->accessibleName(),
                     wholeClass);
            QTRY_COMPARE(ports.windowTitle(), portDialog);
            QTRY_COMPARE(errorDialog.Label2->text(), error);
            QTRY_COMPARE(aboutDialog.windowTitle(), about);
            QCOMPARE(LinkDownVeil::Message(), veil);
            QCOMPARE(program.StatusText(2), failed);
            QCOMPARE(program.StatusText(1), QStringLiteral("(12ms)L0=80;"));
        }
        // The translators go with the object: English again, as designed.
        QTRY_COMPARE(program.ConnectAction()->text(), QStringLiteral("&Connect"));
        QCOMPARE(key->toolTip(), QStringLiteral("Tape Player 1"));
        QTRY_COMPARE(errorDialog.Label2->text(), QStringLiteral("Error COM Port"));
        QCOMPARE(errorDialog.Label2->font().pixelSize(), 23);
        QCOMPARE(errorDialog.windowTitle(), QStringLiteral("Error COM"));
        QCOMPARE(ports.windowTitle(), QStringLiteral("Set Ports"));
        QCOMPARE(LinkDownVeil::Message(), QStringLiteral("No connection to the control unit"));
        QCOMPARE(program.StatusText(2), QStringLiteral("ttyUSB0 -> failed"));
    }

    // Numbers on the console are no words: a language change leaves the students' numbers and the route
    // monitor's figures alone, and puts the student's number into the translated hint, the class's
    // name still after it.
    void numbersStay() {
        FakeLinkControl link;
        ConsoleWindow program(link);
        program.ApplyStatusFrame(
            "L0=60;L1=00;L2=00;L3=00;L4=29;L5=88;"); // pair mode, student 6 and the microphone
        auto* number =
            qobject_cast<QLabel*>(program.Control(QStringLiteral("Number_Student_for_speek_Teacher")));
        QVERIFY(number);
        const QString shown = number->text();
        std::array<QString, 24> seats;
        seats[5] = QStringLiteral("Farid");
        seats[6] = QStringLiteral("Anna");
        program.SetSeatNames(seats);
        Translations translations;
        translations.Use(QStringLiteral("de"));
        QTRY_COMPARE(qobject_cast<QLabel*>(program.Control(QStringLiteral("Teatcher")))->text(),
                     QStringLiteral("Lehrer"));
        QCOMPARE(number->text(), shown);
        QCOMPARE(qobject_cast<QLabel*>(program.Control(QStringLiteral("S7")))->text(), QStringLiteral("7"));
        QCOMPARE(program.findChild<QAbstractButton*>(QStringLiteral("Key_S7"))->toolTip(),
                 QString::fromUtf8("Schüler 7, Anna"));
        // The name band under seats 7 and 8 and the route monitor's student 6 say it the same way.
        QCOMPARE(program.findChild<SeatNameStrip*>(QStringLiteral("SeatNames_P4"))->ToolTipAt({1, 1}),
                 QString::fromUtf8("Schüler 7, Anna"));
        auto* monitor = qobject_cast<ConsolePanel*>(program.Control(QStringLiteral("Panel9")));
        QCOMPARE(monitor->ToolTipAt(number->geometry().center()), QString::fromUtf8("Schüler 6, Farid"));
    }

    // Texts made outside the windows: the command line's help and complaints, the veil's advice, the
    // settings' status line. The parts that are no words (options, the reason handed in) stay as they are.
    void textsOutsideWindowsTranslated() {
        Translations translations;
        translations.Use(QStringLiteral("de"));
        QVERIFY(ParseCommandLine({QStringLiteral("-h")})
                    .output.startsWith(QStringLiteral("Aufruf: sorvan [-d] [--port PORT]\n")));
        QVERIFY(ParseCommandLine({QStringLiteral("--port")})
                    .error.endsWith(QStringLiteral("Mehr dazu mit 'sorvan --help'.\n")));
        QCOMPARE(ParseCommandLine({QStringLiteral("x")}).warning,
                 QString::fromUtf8("sorvan: Keine Option dieses Programms, übergangen: x\n"));
        QVERIFY(LinkDownVeil::Advice().startsWith(QString::fromUtf8("Schalten Sie das Steuergerät ein")));
        QCOMPARE(IniWriteErrorLine(QStringLiteral("why")),
                 QStringLiteral("Die Einstellungsdatei kann nicht geschrieben werden: why"));
    }

    void languageForLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German, Austria") << "de_AT"
                                         << "de";
        QTest::newRow("French, Canada") << "fr_CA"
                                        << "fr";
        QTest::newRow("Spanish, Mexico") << "es_MX"
                                         << "es";
        QTest::newRow("Italian, Switzerland") << "it_CH"
                                              << "it";
        QTest::newRow("English, UK") << "en_GB"
                                     << "en";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "en";
        QTest::newRow("C") << "C"
                           << "en";
    }
    void languageForLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(LanguageForLocale(QLocale(locale)), language);
    }

    // The menu switches at once and remembers the choice for the user; "System Language" forgets it.
    void menuChoiceRemembered() {
        QTemporaryDir folder;
        const PreferencesFile file(folder.path());
        UserPreferences preferences(file);
        Translations translations;
        LanguageMenu menu(translations, &preferences);
        QVERIFY(menu.Item(QString())->isChecked()); // nothing chosen yet: the system's language
        menu.Item(QStringLiteral("it"))->trigger();
        QCOMPARE(translations.Current(), QStringLiteral("it"));
        QCOMPARE(file.Read().values.language, QStringLiteral("it"));
        QTRY_COMPARE(menu.title(), QStringLiteral("&Lingua"));
        UserPreferences nextPreferences(file);
        Translations nextRun;
        QCOMPARE(nextRun.UseChosenOrSystem(nextPreferences), QStringLiteral("it"));
        LanguageMenu nextMenu(nextRun, &nextPreferences);
        QVERIFY(nextMenu.Item(QStringLiteral("it"))->isChecked());
        menu.Item(QString())->trigger();
        QCOMPARE(file.Read().values.language, QString());
        QCOMPARE(translations.Current(), LanguageForLocale(QLocale::system()));
    }

    // A file that names no language of ours (edited by hand, or from a later version) is no choice,
    // and says so; the menu shows the system's language.
    void unknownStoredLanguage() {
        QTemporaryDir folder;
        const PreferencesFile file(folder.path());
        Preferences values;
        values.language = QStringLiteral("xx");
        QCOMPARE(file.Write(values), std::nullopt);
        UserPreferences preferences(file);
        Translations translations;
        QCOMPARE(translations.UseChosenOrSystem(preferences), LanguageForLocale(QLocale::system()));
        QCOMPARE(preferences.Problems().size(), 1);
        QVERIFY2(preferences.Problems().first().contains(QStringLiteral("xx")),
                 qPrintable(preferences.Problems().first()));
        LanguageMenu menu(translations, &preferences);
        QVERIFY(menu.Item(QString())->isChecked());
    }

    // Qt's own texts come from Qt's translations.
    void qtTextsTranslated() {
        Translations translations;
        translations.Use(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
