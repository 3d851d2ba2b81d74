#include "link/LinkTransitions.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace sorvan {

TLinkState NextLinkState(TLinkState from, LinkEvent event) {
    switch (event) {
    case LinkEvent::OpenBegins:
        return TLinkState::lsOpening;
    case LinkEvent::CloseEnded:
        return TLinkState::lsClosed;
    case LinkEvent::Opened:
        return from == TLinkState::lsTested ? TLinkState::lsTested : TLinkState::lsOpen;
    case LinkEvent::Failed:
        return TLinkState::lsError;
    case LinkEvent::FrameFound:
        return TLinkState::lsTested;
    }
    return from;
}

// English; the status texts show them in the language in use (LinkController::Report).
std::string_view ReportSuffix(LinkReport report) {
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
