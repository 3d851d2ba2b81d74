// The request line and headers of a request to the remote's HTTP front, read by a pure function of the
// bytes received so far: it is tested by table and fuzzed, and no byte of it reaches a path or a command.
// Only what the front serves is understood: GET in HTTP/1.1, a target in origin form, Host, Origin and
// the headers of a WebSocket upgrade. Everything else is refused rather than guessed at.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorvan::remote {

enum class RequestVerdict {
    Incomplete,          // no blank line yet, and within the limit
    Complete,            // a well-formed GET
    BadRequest,          // malformed, or a header the front does not take
    TooLarge,            // no blank line within MaxRequestHeadBytes, or too many header lines
    MethodNotAllowed,    // well formed, but not GET
    VersionNotSupported, // well formed, but not HTTP/1.1
};

struct HttpRequest {
    std::string path;                  // the target without its query, as sent ("/", "/ws")
    std::string host;                  // the Host header's value, lower case
    std::optional<std::string> origin; // the Origin header's value, lower case, when sent
    bool websocketUpgrade = false;     // Upgrade: websocket with Connection: upgrade
};

struct RequestRead {
    RequestVerdict verdict = RequestVerdict::Incomplete;
    HttpRequest request; // when Complete
    std::size_t length = 0; // bytes of the request line and headers with the blank line, when Complete
};

RequestRead ReadHttpRequest(std::string_view received);

} // namespace sorvan::remote
