#include "link/LinkTransitions.h"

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

std::string_view ReportSuffix(LinkReport report) {
    static constexpr std::array<std::pair<LinkReport, std::string_view>, 9> suffixes{{
        {LinkReport::Error, " -> error"},
        {LinkReport::OpenError, " -> open error"},
        {LinkReport::ClosedError, " -> closed error"},
        {LinkReport::Opening, " -> opening"},
        {LinkReport::Failed, " -> failed"},
        {LinkReport::ConnectedAndTested, " -> connected and tested"},
        {LinkReport::Testing, " -> testing"},
        {LinkReport::NotSupported, " -> not supported"},
        {LinkReport::Connected, " -> connected"},
    }};
    for (const auto& [which, suffix] : suffixes)
        if (which == report)
            return suffix;
    return {};
}

} // namespace sorvan
