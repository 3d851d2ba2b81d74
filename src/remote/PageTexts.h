// The page's texts in the console's language: the page comes in English and takes these from the server
// (with its hello, and again when the console's language changes). Made on the UI thread.
#pragma once

#include <QJsonObject>

namespace sorvan::remote {

QJsonObject PageTexts();

} // namespace sorvan::remote
