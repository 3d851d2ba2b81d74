// The options that only inform: "--help" and "--version" print their text and end the program before
// any window exists. Every other argument is left to the debug option's rule.
#pragma once

#include <QStringList>
#include <optional>

namespace sorvan {

// The text to print when an argument is exactly "--help" or "--version" (the first of them counts),
// or nothing when the program is to run.
std::optional<QString> InformationRequested(const QStringList& arguments);

} // namespace sorvan
