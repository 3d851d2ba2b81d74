/*
 * Maps each byte of Windows-1252 text to one UTF-16 unit, by table for 0x80 to 0x9F and by its own
 * value elsewhere.
 */
#include "lesson/WindowsCodePage.h"

#include <array>

namespace sorvan {

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> High{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

} // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0x80 would be -128 and miss the table's range
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x80 && byte < 0xA0 ? QChar(High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
}

} // namespace sorvan
