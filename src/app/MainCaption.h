// The main window's caption.
#pragma once

#include <QString>

namespace sorvan {

// The program title ("Sorvan 1.3"), five blanks and the maker's web address.
QString DesignedMainCaption();

// The caption marked for a run with the debug option: caption, " (", "debug option", ")".
QString WithDebugMark(const QString& caption);

} // namespace sorvan
