#include "protocol/StatusFrame.h"

#include <optional>

namespace sorvan {

namespace {

// "0" to "9" and "A" to "F"; anything else, lower case included, counts 0.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

void WriteLine(TStateImage& image, int line, int value) {
    for (int bit = 7; bit >= 0; --bit)
        image[static_cast<std::size_t>(8 * line + bit)] = (value >> bit) & 1;
}

} // namespace

void DecodeStatusFrame(std::string_view text, TStateImage& image) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);

    const std::size_t end = text.size();
    std::size_t p = 0;
    std::optional<int> line;

    while (p < end) {
        // 1. Find the next item.
        p = text.find('L', p);
        if (p == std::string_view::npos)
            return;
        // 2. The character after "L" is always consumed; only "0" to "5" names a line.
        if (++p >= end)
            return;
        if (text[p] >= '0' && text[p] <= '5')
            line = text[p] - '0';
        if (++p >= end)
            return;
        // 3. Optional "=".
        if (text[p] == '=' && ++p >= end)
            return;
        // 4. High digit, always consumed.
        const int high = HexDigitValue(text[p++]);
        // 5. Low digit: read but not consumed, so the next search starts on it. A missing one counts 0.
        const int low = p < end ? HexDigitValue(text[p]) : 0;
        // 6. Write all eight flags of the line.
        if (line)
            WriteLine(image, *line, 16 * high + low);
    }
}

} // namespace sorvan
