/*
 * Parses one request head from the front of the received bytes and sorts it into a verdict. No
 * state is kept between calls, so after Incomplete the bytes must be passed again from the start,
 * with the new ones added. The head is bounded in size, checked for line endings, split into
 * lines, then read as a request line and headers. Method and version are judged last, so a
 * malformed request is BadRequest whatever its method. The views used on the way point into the
 * received bytes, while the result holds copies.
 */
#include "remote/HttpRequest.h"

#include "remote/RemoteLimits.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace sorvan::remote {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";

// RFC 9110 tchar.
bool IsTokenChar(unsigned char c) {
    // The unsigned parameter matters: isalnum is undefined for negative values, which bytes above
    // ASCII would be as a signed char.
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(char(c)) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    // all_of is true for an empty range, so emptiness is tested apart; this is what refuses a
    // header line such as ": x".
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsTokenChar(c); });
}

// Visible ASCII, blanks and tabs, and bytes above ASCII (field-content); no other control character.
bool IsFieldValue(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        // Without the cast, a byte such as 0xE9 could be negative as a char and fail the test
        // against 0x20.
        const auto c = static_cast<unsigned char>(ch);
        return c == '\t' || (c >= 0x20 && c != 0x7F);
    });
}

// An origin-form target: "/" then visible ASCII.
bool IsOriginForm(std::string_view target) {
    return !target.empty() && target.front() == '/' &&
           std::all_of(target.begin(), target.end(), [](char ch) {
               const auto c = static_cast<unsigned char>(ch);
               return c > 0x20 && c < 0x7F;
           });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Whether a comma-separated list of tokens names token (case-insensitive).
bool ListHasToken(std::string_view list, std::string_view token) {
    // Only the list side is lowered, so token must be passed in lower case. For "keep-alive,
    // Upgrade" the second round sees " Upgrade", which is trimmed and lowered to "upgrade".
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (Lower(TrimBlanks(list.substr(0, comma))) == token)
            return true;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// An empty head gives no lines at all, not one empty line; the caller relies on that to refuse
// input that starts with the blank line.
std::vector<std::string_view> SplitLines(std::string_view head) {
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const auto end = head.find(LineEnd);
        lines.push_back(head.substr(0, end));
        if (end == std::string_view::npos)
            break;
        head.remove_prefix(end + LineEnd.size());
    }
    return lines;
}

RequestRead Verdict(RequestVerdict verdict) {
    RequestRead read;
    read.verdict = verdict;
    return read;
}

} // namespace

RequestRead ReadHttpRequest(std::string_view received) {
    const auto headEnd = received.find(HeadEnd);
    // The limit includes the four bytes of the blank line. If that line ends past the limit,
    // received is longer than the limit too, so the test below gives TooLarge. A full limit
    // without a blank line is also TooLarge, as no further byte could complete it in time.
    if (headEnd == std::string_view::npos || headEnd + HeadEnd.size() > MaxRequestHeadBytes) {
        if (received.size() >= MaxRequestHeadBytes)
            return Verdict(RequestVerdict::TooLarge);
        return Verdict(RequestVerdict::Incomplete);
    }
    const std::string_view head = received.substr(0, headEnd);
    // Every line ends in CR LF: a lone CR or LF would let two readers see different lines.
    for (std::size_t i = 0; i < head.size(); ++i) {
        // A CR as the head's last character is refused as well: "X\r\r\n\r\n" leaves the head
        // "X\r".
        if (head[i] == '\r' && (i + 1 >= head.size() || head[i + 1] != '\n'))
            return Verdict(RequestVerdict::BadRequest);
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r'))
            return Verdict(RequestVerdict::BadRequest);
    }
    const auto lines = SplitLines(head);
    if (lines.empty())
        return Verdict(RequestVerdict::BadRequest);
    // The request line is not a header, hence the minus one.
    if (int(lines.size()) - 1 > MaxHeaderLines)
        return Verdict(RequestVerdict::TooLarge);

    // The request line: exactly three parts, one blank apart.
    const std::string_view requestLine = lines.front();
    // Searching from both ends leaves extra blanks inside the target, where IsOriginForm refuses
    // them: "GET /a b HTTP/1.1" gives the target "/a b".
    const auto firstBlank = requestLine.find(' ');
    const auto lastBlank = requestLine.rfind(' ');
    if (firstBlank == std::string_view::npos || firstBlank == lastBlank)
        return Verdict(RequestVerdict::BadRequest);
    const std::string_view method = requestLine.substr(0, firstBlank);
    const std::string_view target = requestLine.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    const std::string_view version = requestLine.substr(lastBlank + 1);
    if (!IsToken(method) || !IsOriginForm(target))
        return Verdict(RequestVerdict::BadRequest);
    // The length is tested first, so indexes 5 to 7 exist. "HTTP/1.0" passes here and is turned
    // down by the version check at the end.
    const bool httpVersion = version.size() == 8 && version.starts_with("HTTP/") &&
                             std::isdigit(static_cast<unsigned char>(version[5])) && version[6] == '.' &&
                             std::isdigit(static_cast<unsigned char>(version[7]));
    if (!httpVersion)
        return Verdict(RequestVerdict::BadRequest);

    HttpRequest request;
    // "/ws?x=1" becomes "/ws"; without a "?" the whole target is kept. Percent escapes are not
    // decoded.
    request.path = std::string(target.substr(0, target.find('?')));
    int hosts = 0;
    int origins = 0;
    // These two headers may be repeated. Their values are joined with commas into one list, so
    // "keep-alive" and "Upgrade" on separate lines read as "keep-alive,Upgrade,"; the trailing
    // comma adds no item.
    std::string upgrade;
    std::string connection;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const auto colon = line.find(':');
        // A line folded onto the one before starts with a blank, and its name is then no token either.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
            return Verdict(RequestVerdict::BadRequest);
        const std::string name = Lower(line.substr(0, colon));
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        if (!IsFieldValue(value))
            return Verdict(RequestVerdict::BadRequest);
        if (name == "host") {
            ++hosts;
            request.host = Lower(value);
        } else if (name == "origin") {
            ++origins;
            request.origin = Lower(value);
        } else if (name == "upgrade") {
            upgrade += std::string(value) + ",";
        } else if (name == "connection") {
            connection += std::string(value) + ",";
        } else if (name == "transfer-encoding" || (name == "content-length" && value != "0")) {
            // A GET carries no body; one announced could be read as the next request.
            return Verdict(RequestVerdict::BadRequest);
        }
    }
    // Counting catches repeated headers, where otherwise the last value would silently win.
    if (hosts != 1 || request.host.empty() || origins > 1)
        return Verdict(RequestVerdict::BadRequest);
    // Comes after the header checks, so a POST announcing a body of 5 bytes is BadRequest, not
    // MethodNotAllowed.
    if (method != "GET")
        return Verdict(RequestVerdict::MethodNotAllowed);
    if (version != "HTTP/1.1")
        return Verdict(RequestVerdict::VersionNotSupported);
    request.websocketUpgrade = ListHasToken(upgrade, "websocket") && ListHasToken(connection, "upgrade");

    RequestRead read;
    read.verdict = RequestVerdict::Complete;
    read.request = std::move(request);
    // Bytes after the blank line are neither examined nor counted; they start at this offset in
    // received.
    read.length = headEnd + HeadEnd.size();
    return read;
}

} // namespace sorvan::remote
