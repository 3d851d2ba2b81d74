// The dialogs' fonts, at fixed pixel sizes so the designed layouts keep their proportions on any screen.
#pragma once

#include "fonts/PreferredFont.h"

namespace sorvan {

// The classic dialog face: any sans-serif family.
QFont DialogFont(int pixelSize);

} // namespace sorvan
