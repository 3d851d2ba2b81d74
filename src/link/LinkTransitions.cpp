/*
 * Holds the link's two fixed rules: which state follows an event, and which ending a report's text
 * gets. Neither keeps anything between calls, so any thread may use them.
 */
#include "link/LinkTransitions.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace sorvan {

LinkState NextLinkState(LinkState from, LinkEvent event) {
    switch (event) {
    case LinkEvent::OpenBegins:
        return LinkState::Opening;
    case LinkEvent::CloseEnded:
        return LinkState::Closed;
    case LinkEvent::Opened:
        // The one event whose result depends on the state before it: Opening becomes Open, but if
        // FrameFound came first the state is already Tested and stays so.
        return from == LinkState::Tested ? LinkState::Tested : LinkState::Open;
    case LinkEvent::Failed:
        return LinkState::Error;
    case LinkEvent::FrameFound:
        return LinkState::Tested;
    }
    return from;
}

// English; the status texts show them in the language in use (LinkController::Report).
std::string_view ReportSuffix(LinkReport report) {
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools. Its context must stay
    // the one ReportText passes to translate, or the lookup falls back to English. A new report
    // needs a row here and a larger array size.
    static constexpr std::array<std::pair<LinkReport, std::string_view>, 9> suffixes{{
        {LinkReport::Error, QT_TRANSLATE_NOOP("LinkController", " -> error")},
        {LinkReport::OpenError, QT_TRANSLATE_NOOP("LinkController", " -> open error")},
        {LinkReport::ClosedError, QT_TRANSLATE_NOOP("LinkController", " -> closed error")},
        {LinkReport::Opening, QT_TRANSLATE_NOOP("LinkController", " -> opening")},
        {LinkReport::Failed, QT_TRANSLATE_NOOP("LinkController", " -> failed")},
        {LinkReport::ConnectedAndTested, QT_TRANSLATE_NOOP("LinkController", " -> connected and tested")},
        {LinkReport::Testing, QT_TRANSLATE_NOOP("LinkController", " -> testing")},
        {LinkReport::NotSupported, QT_TRANSLATE_NOOP("LinkController", " -> not supported")},
        {LinkReport::Connected, QT_TRANSLATE_NOOP("LinkController", " -> connected")},
    }};
    for (const auto& [which, suffix] : suffixes)
        if (which == report)
            return suffix;
    return {};
}

} // namespace sorvan
