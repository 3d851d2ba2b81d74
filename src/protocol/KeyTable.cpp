/*
 * Finds keys by a linear search of a constant table, so the pointers and texts handed out stay
 * valid throughout.
 */
#include "protocol/KeyTable.h"

#include <algorithm>

namespace sorvan {

const ConsoleKey* FindConsoleKey(int key) {
    const auto it = std::find_if(ConsoleKeys.begin(), ConsoleKeys.end(),
                                 [key](const ConsoleKey& k) { return k.number == key; });
    return it == ConsoleKeys.end() ? nullptr : &*it;
}

std::string_view KeyCommandText(int key) {
    // Key 8 has no table entry, so it is answered before the search.
    if (key == LinkKeyNumber)
        return LinkKey;
    const ConsoleKey* k = FindConsoleKey(key);
    return k ? k->command : std::string_view{};
}

} // namespace sorvan
