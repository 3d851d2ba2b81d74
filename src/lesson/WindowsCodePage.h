// Text in Windows-1252, the code page an office suite on Windows writes for German, French, Spanish,
// Italian and English when a list is saved as "CSV" rather than "CSV UTF-8".
#pragma once

#include <QByteArrayView>
#include <QString>

namespace sorvan {

// Every byte is a character: the five bytes the code page leaves free become the control characters
// Windows itself makes of them.
QString DecodeWindows1252(QByteArrayView bytes);

} // namespace sorvan
