// The console's one way into the link: hand a key command over to be written to the unit.
#pragma once

#include <string_view>

namespace sorvan {

class CommandSender {
public:
    virtual ~CommandSender() = default;
    // watch: start a reply watch (and show the error dialog if the command cannot be written).
    virtual void SendCommand(std::string_view command, bool watch) = 0;
};

} // namespace sorvan
