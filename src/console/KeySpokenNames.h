// What a screen reader calls each key: the words a teacher uses for it ("Whole class", "Microphone"), in
// the language in use, where the key's hint is the control unit's own terse label ("Set Group All").
#pragma once

#include <QString>
#include <string_view>

namespace sorvan {

// The spoken name of a key by its control name ("Key_Mic"); empty for a key whose hint says it already
// (a student's "Student 7").
QString KeySpokenName(std::string_view controlName);

} // namespace sorvan
