// Whether the remote's page is served over plain HTTP or over HTTPS with the school's certificate: the
// scheme a page's own origin has, and the one its WebSocket uses.
#pragma once

#include <string_view>

namespace sorvan::remote {

enum class Transport { Http, Https };

constexpr std::string_view PageScheme(Transport transport) {
    return transport == Transport::Https ? "https" : "http";
}

constexpr std::string_view WebSocketScheme(Transport transport) {
    return transport == Transport::Https ? "wss" : "ws";
}

} // namespace sorvan::remote
