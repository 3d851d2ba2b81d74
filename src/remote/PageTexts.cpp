/*
 * Supplies the page's wording as a JSON object from id to translated text. The table holds only
 * English source strings, which QT_TRANSLATE_NOOP marks for Qt's translation tools without
 * translating them. Translation happens in the loop on each call, so a translator installed later
 * affects the next object, not one already built.
 */
#include "remote/PageTexts.h"

#include <QCoreApplication>

namespace sorvan::remote {

namespace {

struct PageText {
    // Ids made of "k" and digits carry key numbers, not flag numbers: k15 is the whole-class key,
    // whose lamp is flag 14. Ids must be unique, since a later entry would overwrite an earlier
    // one in the object.
    const char* id; // as the page names it
    // Any "%1" goes out unfilled, as nothing here replaces it, so a translation has to keep it.
    const char* text;
};

// The ids are the page's own (remote.js, TEXTS); the English there is the same.
constexpr PageText Texts[] = {
    {"pairTitle", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Pair with the console")},
    {"pairHelp", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts",
                                   "On the console, choose \"Pair a phone or tablet…\", then scan its code or type its six digits here.")},
    {"deviceName", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "This device's name")},
    {"code", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Six-digit code")},
    {"pair", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Pair")},
    {"asking", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Asking the console…")},
    {"check", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts",
                                "Check code %1: the console shows the same code. Waiting for the teacher…")},
    {"refused", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts",
                                  "Not paired. Ask the teacher to open pairing on the console, then try again.")},
    {"unpaired", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "This device is no longer paired with the console.")},
    {"veil", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Not current: the console is not connected")},
    {"seats", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Seats")},
    {"media", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Media and set-ups")},
    {"players", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Players")},
    {"recorders", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Recorders")},
    {"setups", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Set-ups")},
    {"cancelSetup", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Cancel set-up")},
    {"student", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Student %1")},
    {"k15", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Whole class")},
    {"k7", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Group 1")},
    {"k23", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Group 2")},
    {"k33", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Pair mode")},
    {"k35", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Microphone")},
    {"k36", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Listen")},
    {"k16", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Beep")},
    {"k41", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Tape 1 player")},
    {"k42", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "CD player")},
    {"k43", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "PC player")},
    {"k44", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Tape 2 player")},
    {"k45", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "TV/video player")},
    {"k38", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Playing on or off")},
    {"k46", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Tape 1 recorder")},
    {"k47", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "PC recorder")},
    {"k48", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Tape 2 recorder")},
    {"k39", QT_TRANSLATE_NOOP("sorvan::remote::PageTexts", "Recording on or off")},
};

} // namespace

// Covers the whole table each time, so adding an entry to Texts is enough to send it.
QJsonObject PageTexts() {
    QJsonObject texts;
    // The context string must equal the one in the table's macros. With a different one the lookup
    // finds nothing, and translate returns the English source, just as it does for a text that has
    // no translation yet. Ids are read as Latin-1, which suits them as long as they stay plain
    // ASCII.
    for (const PageText& text : Texts)
        texts[QLatin1String(text.id)] = QCoreApplication::translate("sorvan::remote::PageTexts", text.text);
    return texts;
}

} // namespace sorvan::remote
