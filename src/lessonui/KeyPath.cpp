#include "lessonui/KeyPath.h"

#include "protocol/KeyTable.h"

namespace sorvan {

namespace {

// The console key of a command text, or 0 (the link key, anything else).
int ConsoleKeyOfCommand(std::string_view command) {
    for (const ConsoleKey& key : ConsoleKeys)
        if (key.command == command)
            return key.number;
    return 0;
}

} // namespace

KeyPath::KeyPath(LinkControl& link) : link_(link) {}

void KeyPath::SendCommand(std::string_view command, bool watch) {
    // Only a watched console key is the teacher's click; a probe is the link's own.
    if (const int key = watch ? ConsoleKeyOfCommand(command) : 0; key && teacherKey_)
        teacherKey_(key);
    link_.SendCommand(command, watch);
}

void KeyPath::PressForSetup(int key) {
    link_.SendCommand(KeyCommandText(key), true);
}

} // namespace sorvan
