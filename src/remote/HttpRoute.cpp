/*
 * Turns a parsed request into a route and builds the list of Host values that routing compares
 * with. The checks run in order: the parser's verdict, the Host, then the path with its Origin and
 * upgrade rules. Comparisons are exact, which works because both the parser and the list builder
 * lower their hosts.
 */
#include "remote/HttpRoute.h"

#include <algorithm>
#include <cctype>

namespace sorvan::remote {

namespace {

Route Refuse(int status) {
    return Route{RouteKind::Refuse, status, nullptr};
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

Route RouteRequest(const RequestRead& read, const std::vector<std::string>& allowedHosts, Transport transport) {
    switch (read.verdict) {
    // Routing an Incomplete read refuses it, so a caller still waiting for bytes must not route
    // yet.
    case RequestVerdict::Incomplete:
    case RequestVerdict::BadRequest:
        return Refuse(400);
    case RequestVerdict::TooLarge:
        return Refuse(431);
    case RequestVerdict::MethodNotAllowed:
        return Refuse(405);
    case RequestVerdict::VersionNotSupported:
        return Refuse(505);
    case RequestVerdict::Complete:
        break;
    }
    const HttpRequest& request = read.request;
    if (std::find(allowedHosts.begin(), allowedHosts.end(), request.host) == allowedHosts.end())
        return Refuse(421);
    // Built from the request's own Host, which means something only because the list check above
    // has passed.
    const std::string ownOrigin = std::string(PageScheme(transport)) + "://" + request.host;
    if (request.path == WebSocketPath) {
        if (!request.websocketUpgrade)
            return Refuse(400);
        // An absent Origin is an empty optional and compares unequal, so it is refused here too.
        if (request.origin != ownOrigin)
            return Refuse(403);
        return Route{RouteKind::Upgrade, 101, nullptr};
    }
    // A page of another site may not fetch ours either; a navigation sends no Origin at all.
    if (request.origin && *request.origin != ownOrigin)
        return Refuse(403);
    if (request.websocketUpgrade)
        return Refuse(400);
    const auto file = std::find_if(StaticFiles.begin(), StaticFiles.end(),
                                   [&](const StaticFile& f) { return f.path == request.path; });
    if (file == StaticFiles.end())
        return Refuse(404);
    // Points into the constant StaticFiles table, so the pointer outlives the request.
    return Route{RouteKind::Serve, 200, &*file};
}

std::vector<std::string> AllowedHosts(const std::vector<std::string>& addresses,
                                      const std::vector<std::string>& names, int port) {
    const std::string suffix = ":" + std::to_string(port);
    std::vector<std::string> hosts;
    auto add = [&](const std::string& host) {
        hosts.push_back(host + suffix);
        if (port == 80) // a browser leaves the default port out
            hosts.push_back(host);
    };
    for (const std::string& address : addresses) {
        // With port 8047, "FE80::1%eth0" loses its scope, is lowered to "fe80::1" and, having a
        // colon, gets brackets: "[fe80::1]:8047".
        const std::string literal = Lower(address.substr(0, address.find('%')));
        if (literal.empty())
            continue;
        add(literal.find(':') != std::string::npos ? "[" + literal + "]" : literal);
    }
    for (const std::string& name : names)
        if (!name.empty())
            add(Lower(name));
    return hosts;
}

} // namespace sorvan::remote
