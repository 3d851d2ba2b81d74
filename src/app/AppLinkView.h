// The windows as the link sees them: the status bar, the port settings dialog's log and the error
// dialog. Parts not attached yet (or already destroyed) are treated as not on screen.
#pragma once

#include "link/LinkView.h"

#include <QPointer>
#include <functional>

namespace sorvan {

class PortSettingsDialog;
class ErrorDialog;

class AppLinkView : public LinkView {
public:
    using StatusSink = std::function<void(int panel, const QString& text)>;
    using StatusLineSink = std::function<void(int panel, std::function<QString()> compose)>;
    // The reason, and whether it names the cause and its remedy so that the advice to check the unit's
    // cable is beside the point (the account, another program).
    using ProblemSink = std::function<void(const QString& reason, bool namesItsRemedy)>;

    AppLinkView() = default;
    AppLinkView(StatusSink setStatusText, PortSettingsDialog* portDialog, ErrorDialog* errorDialog);

    void SetStatusSink(StatusSink setStatusText) { setStatusText_ = std::move(setStatusText); }
    // Where lines that follow the language go; without it they go to the status sink as they are now.
    void SetStatusLineSink(StatusLineSink setStatusLine) { setStatusLine_ = std::move(setStatusLine); }
    // Where the main window shows why the remembered port failed (empty: no reason known).
    void SetProblemSink(ProblemSink showProblems) { showProblems_ = std::move(showProblems); }
    void AttachPortDialog(PortSettingsDialog* dialog);
    void AttachErrorDialog(ErrorDialog* dialog);
    // Builds the error dialog the first time it is to be shown, when none is attached.
    void SetErrorDialogMaker(std::function<ErrorDialog*()> make) { makeErrorDialog_ = std::move(make); }

    void SetStatusText(int panel, const QString& text) override;
    void SetStatusLine(int panel, std::function<QString()> compose) override;
    bool IsPortDialogShowing() const override;
    void AddLogLine(const QString& line) override;
    void ClearLog() override;
    bool IsErrorDialogShowing() const override;
    void ShowErrorDialogModal() override;
    void ShowPortProblems(const QString& rememberedPort, const std::vector<RefusedPort>& refused) override;

private:
    StatusSink setStatusText_;
    StatusLineSink setStatusLine_;
    ProblemSink showProblems_;
    QPointer<PortSettingsDialog> portDialog_;
    QPointer<ErrorDialog> errorDialog_;
    std::function<ErrorDialog*()> makeErrorDialog_;
};

} // namespace sorvan
