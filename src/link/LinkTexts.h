// The link's texts for the windows: the status line and the debug panels. Callable from any thread: a
// text made elsewhere is handed to the UI thread through its mailbox, in the order made.
#pragma once

#include "link/LinkClock.h"
#include "link/LinkView.h"
#include "link/Mailbox.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace sorvan {

class LinkTexts {
public:
    LinkTexts(LinkView& view, Mailbox& uiThread, bool debugMode)
        : view_(view), uiThread_(uiThread), debugMode_(debugMode) {}

    // Status panel 2, and the port dialog's log while it is showing (decided when the text arrives). The
    // panel makes the line again when the language changes; the log keeps it as it was.
    void Log(std::function<QString()> compose);
    // Debug mode: a command written, "Tx:" in panel 0, panel 1 cleared.
    void Tx(std::string_view command);
    // Debug mode: what has arrived since the last write, after how long, in panel 1.
    void Received(LinkClock::time_point lastWrite, const std::string& rxBuffer);
    // The port dialog's log is cleared if the dialog is showing.
    void ClearLog();
    // Runs call with the view on the UI thread.
    void ToView(std::function<void(LinkView&)> call);

private:
    void SetPanel(int panel, const QString& text);

    LinkView& view_;
    Mailbox& uiThread_;
    const bool debugMode_;
};

} // namespace sorvan
