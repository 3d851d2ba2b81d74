/*
 * Reads raw xcb events ahead of Qt and calls endRun_ for two of them: a delete request that
 * arrives while a modal window is open, and the loss of the X window while Qt still counts the
 * widget as visible. The constructor looks up the two atoms and installs the filter only if both
 * exist; the destructor removes it under the same flag. The filter returns false on every path, so
 * Qt still gets each event.
 */
#include "CloseRequestWatch.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>
#include <xcb/xcb.h>

namespace sorvan {

namespace {

// Asks for both atoms before waiting for either answer: one round trip to the X server, not two.
std::pair<std::uint32_t, std::uint32_t> InternAtoms(xcb_connection_t* connection, const char* first,
                                                    const char* second) {
    const auto ask = [connection](const char* name) {
        // The 1 asks for existing atoms only: a name nobody has interned yields 0, which leaves
        // the watch inactive.
        return xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name);
    };
    const auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        // A failed request gives a null reply and counts as atom 0; the reply is ours to free.
        const std::uint32_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    };
    const xcb_intern_atom_cookie_t a = ask(first);
    const xcb_intern_atom_cookie_t b = ask(second);
    const std::uint32_t atomA = answer(a);
    return {atomA, answer(b)};
}

} // namespace

CloseRequestWatch::CloseRequestWatch(QWidget& window, std::function<void()> endRun)
    : window_(&window), endRun_(std::move(endRun)) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    std::tie(protocolsAtom_, deleteWindowAtom_) =
        InternAtoms(x11->connection(), "WM_PROTOCOLS", "WM_DELETE_WINDOW");
    active_ = protocolsAtom_ != 0 && deleteWindowAtom_ != 0;
    if (active_)
        qGuiApp->installNativeEventFilter(this);
}

CloseRequestWatch::~CloseRequestWatch() {
    if (active_ && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool CloseRequestWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!window_ || eventType != "xcb_generic_event_t")
        return false;
    // Only a window that has been shown has an X window to compare with; winId() would create one.
    if (!window_->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto windowId = std::uint32_t(window_->winId());
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as close requests are: 33 (client message)
    // then arrives as 161 and would match no case unmasked.
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // Qt handles the request itself unless a modal dialog blocks the window.
        if (client->window == windowId && client->format == 32 && client->type == protocolsAtom_ &&
            client->data.data32[0] == deleteWindowAtom_ && QGuiApplication::modalWindow())
            endRun_();
        return false;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // A widget that was hidden before its X window went does not end the run.
        if (destroyed->window == windowId && window_->isVisible())
            endRun_();
        return false;
    }
    default:
        return false;
    }
}

} // namespace sorvan
