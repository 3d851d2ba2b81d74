// What the link needs of the windows, and nothing more. The windows implement it; tests fake it.
// Every call is made on the UI thread: texts made on a worker are handed over before they get here.
#pragma once

#include "link/PortRefusal.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace sorvan {

class LinkView {
public:
    virtual ~LinkView() = default;

    // Status bar panel 0, 1 or 2 of the main window.
    virtual void SetStatusText(int panel, const QString& text) = 0;
    // A line the view makes again in the new language when the language changes; a view that does not
    // change language shows it as it is now.
    virtual void SetStatusLine(int panel, std::function<QString()> compose) {
        SetStatusText(panel, compose());
    }

    // The port settings dialog and its log.
    virtual bool IsPortDialogShowing() const = 0;
    virtual void AddLogLine(const QString& line) = 0;
    virtual void ClearLog() = 0;

    // A connect or port test found no unit: the port the link returns to (the one remembered) and the
    // ports that refused to open on the way. Both empty when the next connect begins.
    virtual void ShowPortProblems(const QString& rememberedPort, const std::vector<RefusedPort>& refused) = 0;

    // The "Error COM" dialog; the modal show returns when the user has closed it.
    virtual bool IsErrorDialogShowing() const = 0;
    virtual void ShowErrorDialogModal() = 0;
};

} // namespace sorvan
