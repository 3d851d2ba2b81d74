// The module's one exported function (RemoteSession.h). Everything else in it stays its own: it is linked
// with --exclude-libs, so its copies of the project's static libraries neither take the place of the
// program's nor are taken by them.
#include "remoteui/ServiceSession.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT sorvan::remote::RemoteSession* sorvan_remote_session_start_2(
    sorvan::remote::RemoteConsole& console, const sorvan::remote::RemoteSessionOptions& options,
    sorvan::remote::RemoteSessionEvents& events) {
    static_assert(std::is_same_v<decltype(&sorvan_remote_session_start_2), sorvan::remote::RemoteSessionStart*>);
    try {
        return sorvan::remote::StartServiceSession(console, options, events);
    } catch (...) {
        return nullptr; // no exception crosses into the program
    }
}
