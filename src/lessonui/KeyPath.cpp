#include "lessonui/KeyPath.h"

#include "protocol/KeyTable.h"

namespace sorvan {

namespace {

constexpr qint64 AnswerExpected = 1000; // ms

// The key number of a command text, or 0.
int KeyOfCommand(std::string_view command) {
    if (command.size() != KeyCommandLength || command.substr(0, 2) != "ST")
        return 0;
    const char hi = command[2], lo = command[3];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
        return 0;
    const int key = (hi - '0') * 10 + (lo - '0');
    return KeyCommandText(key) == command ? key : 0;
}

} // namespace

KeyPath::KeyPath(LinkControl& link) : link_(link) {
    clock_.start();
}

void KeyPath::SendCommand(std::string_view command, bool watch) {
    // Only console keys are answered by a frame the path can expect; a probe is the link's own.
    const int key = watch ? KeyOfCommand(command) : 0;
    if (key)
        Send(key, command, false);
    else
        link_.SendCommand(command, watch);
}

void KeyPath::PressForSetup(int key) {
    Send(key, KeyCommandText(key), true);
}

void KeyPath::Send(int key, std::string_view command, bool setup) {
    DropExpired();
    outstanding_.push_back({key, setup, clock_.elapsed()});
    link_.SendCommand(command, true);
}

KeyPath::Answer KeyPath::OnFrame() {
    DropExpired();
    if (outstanding_.empty())
        return {};
    const Sent sent = outstanding_.front();
    outstanding_.pop_front();
    return {sent.key, sent.setup};
}

bool KeyPath::KeysOutstanding() {
    DropExpired();
    return !outstanding_.empty();
}

void KeyPath::DropExpired() {
    const qint64 now = clock_.elapsed();
    while (!outstanding_.empty() && now - outstanding_.front().at > AnswerExpected)
        outstanding_.pop_front();
}

} // namespace sorvan
