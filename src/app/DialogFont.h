// The dialogs' fonts, at fixed pixel sizes so the designed layouts keep their proportions on any screen.
#pragma once

#include "fonts/EmbeddedFont.h"
#include "fonts/PreferredFont.h"

namespace sorvan {

// The classic dialog face: the embedded sans-serif face, as in the console.
QFont DialogFont(int pixelSize);

} // namespace sorvan
