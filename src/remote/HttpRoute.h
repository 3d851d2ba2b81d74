// What the front does with a request: serve one of a few fixed files, hand /ws to the WebSocket server,
// or refuse with a status. A pure function of the request and the names this PC answers to.
#pragma once

#include "remote/HttpRequest.h"
#include "remote/Transport.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::remote {

// The page and what it loads, from Qt resources; nothing else is served.
struct StaticFile {
    std::string_view path;
    std::string_view resource;
    std::string_view contentType;
};
inline constexpr std::array<StaticFile, 3> StaticFiles{{
    {"/", ":/remote/page/index.html", "text/html; charset=utf-8"},
    {"/remote.js", ":/remote/page/remote.js", "text/javascript; charset=utf-8"},
    {"/remote.css", ":/remote/page/remote.css", "text/css; charset=utf-8"},
}};
inline constexpr std::string_view WebSocketPath = "/ws";

enum class RouteKind { Serve, Upgrade, Refuse };

struct Route {
    RouteKind kind = RouteKind::Refuse;
    int status = 400;
    const StaticFile* file = nullptr; // when Serve
};

// allowedHosts: every Host value this server answers to ("192.168.1.20:8047", "[fe80::1]:8047",
// "lab-pc:8047"), lower case. A Host outside it is a request meant for another server, or a DNS
// rebinding; a WebSocket whose Origin is not exactly the page's scheme (http:// or https://, as the
// request came) and the Host comes from another page.
Route RouteRequest(const RequestRead& read, const std::vector<std::string>& allowedHosts,
                   Transport transport = Transport::Http);

// The Host values a server on port answers to, from its address literals (IPv6 without its scope) and
// the names an administrator gave it.
std::vector<std::string> AllowedHosts(const std::vector<std::string>& addresses,
                                      const std::vector<std::string>& names, int port);

} // namespace sorvan::remote
