// Feeds arbitrary bytes to the remote's request reader as they could arrive, piece by piece, and routes
// what it read. Checks: a verdict other than "incomplete" never changes as more bytes come; a complete
// request never claims more than the limit or the bytes it was given; a route is always one of the three.
#include "remote/HttpRequest.h"
#include "remote/HttpRoute.h"
#include "remote/RemoteLimits.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

const std::vector<std::string> Hosts = sorvan::remote::AllowedHosts({"127.0.0.1", "::1"}, {"lab-pc"}, 8047);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvan::remote;
    if (size == 0)
        return 0;
    // The first byte picks the step at which the bytes arrive.
    const std::size_t step = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const RequestRead whole = ReadHttpRequest(bytes);
    for (std::size_t at = 0; at <= bytes.size(); at += step) {
        const RequestRead part = ReadHttpRequest(bytes.substr(0, at));
        if (part.verdict == RequestVerdict::Incomplete)
            continue;
        Check(part.verdict == whole.verdict);
        if (part.verdict == RequestVerdict::Complete) {
            Check(part.length == whole.length && part.length <= at && part.length <= MaxRequestHeadBytes);
            Check(part.request.path == whole.request.path && part.request.host == whole.request.host &&
                  part.request.origin == whole.request.origin);
        }
        break;
    }
    for (const Transport transport : {Transport::Http, Transport::Https}) {
        const Route route = RouteRequest(whole, Hosts, transport);
        Check((route.kind == RouteKind::Serve) == (route.file != nullptr));
        Check(route.kind != RouteKind::Upgrade || whole.request.path == WebSocketPath);
    }
    return 0;
}
