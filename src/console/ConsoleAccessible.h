// Accessibility of the console beyond its widgets. Pictures are painted by their panels and are no
// widgets; they are not listed either, since the keys (check boxes checked while their lamps are lit) and
// the route monitor's sentences say what they show. A panel lists its spoken lines (SpokenLines) as texts.
#pragma once

namespace sorvan {

// Lets panels answer with their spoken lines, and keys as check boxes. Safe to call more than once.
void InstallConsoleAccessibility();

} // namespace sorvan
