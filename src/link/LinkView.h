// What the link needs of the windows, and nothing more. The windows implement it; tests fake it.
// Every call is made on the UI thread: texts made on a worker are handed over before they get here.
#pragma once

#include <QString>
#include <QStringList>

namespace sorvan {

class LinkView {
public:
    virtual ~LinkView() = default;

    // Status bar panel 0, 1 or 2 of the main window.
    virtual void SetStatusText(int panel, const QString& text) = 0;

    // The port settings dialog and its log.
    virtual bool IsPortDialogShowing() const = 0;
    virtual void AddLogLine(const QString& line) = 0;
    virtual void ClearLog() = 0;

    // Ports that refused to open during a connect or port test that found no unit, one sentence per
    // reason (no permission, in use), each saying what to do. Empty when the next connect begins.
    virtual void ShowPortProblems(const QStringList& problems) = 0;

    // The "Error COM" dialog; the modal show returns when the user has closed it.
    virtual bool IsErrorDialogShowing() const = 0;
    virtual void ShowErrorDialogModal() = 0;
};

} // namespace sorvan
