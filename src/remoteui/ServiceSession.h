// The module's side of RemoteSession: the remote service with its thread, and the dialogs that talk to it.
#pragma once

#include "remoteui/RemoteSession.h"

#include <memory>

namespace sorvan::remote {

// What the module's entry hands out; tests that link the remote call it directly.
RemoteSession* StartServiceSession(RemoteConsole& console, const RemoteSessionOptions& options,
                                   RemoteSessionEvents& events);

} // namespace sorvan::remote
