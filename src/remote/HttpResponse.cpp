/*
 * Builds a complete response in one byte array: status line, headers, blank line, body. Refusals
 * and pages take the same path, so both carry the same protective headers, and only the policy's
 * connect-src varies with host and transport.
 */
#include "remote/HttpResponse.h"

#include <array>
#include <utility>

namespace sorvan::remote {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 9> Reasons{{
    {200, "OK"},
    {400, "Bad Request"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {421, "Misdirected Request"},
    {431, "Request Header Fields Too Large"},
    {503, "Service Unavailable"},
    {505, "HTTP Version Not Supported"},
}};

// Copies by explicit length, because a string_view need not end in a zero byte.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A status outside the table still gives a valid status line, with "Error" as its reason.
std::string_view Reason(int status) {
    for (const auto& [code, reason] : Reasons)
        if (code == status)
            return reason;
    return "Error";
}

} // namespace

// The host is inserted as it stands, so it must already be checked: a ";" in it would begin
// another directive. For "lab-pc:8047" the source is the transport's scheme, "://" and
// "lab-pc:8047".
QByteArray ContentSecurityPolicy(std::string_view host, Transport transport) {
    // Some browsers do not count ws: as 'self', so the one WebSocket address is written out.
    const QByteArray connect =
        host.empty() ? QByteArray("'none'") : Bytes(WebSocketScheme(transport)) + "://" + Bytes(host);
    return "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src " +
           connect + "; frame-ancestors 'none'; base-uri 'none'; form-action 'none'";
}

QByteArray HttpResponseBytes(int status, std::string_view host, std::string_view contentType,
                             const QByteArray& body, Transport transport) {
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Bytes(Reason(status)) + "\r\n";
    if (!contentType.empty())
        bytes += "Content-Type: " + Bytes(contentType) + "\r\n";
    // Counts bytes, not characters, as the header requires for UTF-8 bodies.
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "Content-Security-Policy: " + ContentSecurityPolicy(host, transport) + "\r\n";
    // The last CR LF is the blank line that ends the headers, so new headers go before it.
    bytes += "X-Frame-Options: DENY\r\n"
             "Referrer-Policy: no-referrer\r\n"
             "Cache-Control: no-store\r\n"
             "X-Content-Type-Options: nosniff\r\n"
             "Connection: close\r\n"
             "\r\n";
    bytes += body;
    return bytes;
}

} // namespace sorvan::remote
