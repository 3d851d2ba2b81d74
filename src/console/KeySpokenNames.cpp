/*
 * Looks up a key's control name in a fixed table and translates the words found there at the
 * moment of the call, so a change of language needs no rebuilding here.
 */
#include "console/KeySpokenNames.h"

#include <QCoreApplication>

namespace sorvan {

namespace {

struct SpokenName {
    std::string_view control;
    const char* words;
};

// The macro only marks the words for the translation tools and leaves them in the source language,
// which lets the table be constexpr. Its context must stay the same as the one passed to
// translate, or the translations are not found.
constexpr SpokenName SpokenNames[] = {
    {"Key_Gr_All", QT_TRANSLATE_NOOP("KeySpokenName", "Whole class")},
    {"Key_G1", QT_TRANSLATE_NOOP("KeySpokenName", "Group 1")},
    {"Key_G2", QT_TRANSLATE_NOOP("KeySpokenName", "Group 2")},
    {"Key_Rec_Tape1", QT_TRANSLATE_NOOP("KeySpokenName", "Tape 1 recorder")},
    {"Key_Rec_Tape2", QT_TRANSLATE_NOOP("KeySpokenName", "Tape 2 recorder")},
    {"Key_Rec_PC", QT_TRANSLATE_NOOP("KeySpokenName", "PC recorder")},
    {"Key_ON_OFF_REC", QT_TRANSLATE_NOOP("KeySpokenName", "Recording on or off")},
    {"Key_Play_Tape1", QT_TRANSLATE_NOOP("KeySpokenName", "Tape 1 player")},
    {"Key_Play_Tape2", QT_TRANSLATE_NOOP("KeySpokenName", "Tape 2 player")},
    {"Key_Play_CD", QT_TRANSLATE_NOOP("KeySpokenName", "CD player")},
    {"Key_Play_TV", QT_TRANSLATE_NOOP("KeySpokenName", "TV/video player")},
    {"Key_Play_PC", QT_TRANSLATE_NOOP("KeySpokenName", "PC player")},
    {"Key_ON_OFF_Play", QT_TRANSLATE_NOOP("KeySpokenName", "Playing on or off")},
    {"Key_Pair", QT_TRANSLATE_NOOP("KeySpokenName", "Pair mode")},
    {"Key_Mic", QT_TRANSLATE_NOOP("KeySpokenName", "Microphone")},
    {"Key_Podsl", QT_TRANSLATE_NOOP("KeySpokenName", "Listen")},
    {"Key_Beep", QT_TRANSLATE_NOOP("KeySpokenName", "Beep")},
};

} // namespace

QString KeySpokenName(std::string_view controlName) {
    // A plain search with an exact, case-sensitive match; a name without an entry, such as
    // "Key_S7", falls through to the empty string.
    for (const SpokenName& name : SpokenNames)
        if (name.control == controlName)
            return QCoreApplication::translate("KeySpokenName", name.words);
    return {};
}

} // namespace sorvan
