#include "AppLinkView.h"

#include "ComSettingsDialog.h"
#include "ErrorDialog.h"

namespace sorvan {

AppLinkView::AppLinkView(StatusSink setStatusText, T_ComSettings* portDialog, TError* errorDialog)
    : setStatusText_(std::move(setStatusText)), portDialog_(portDialog), errorDialog_(errorDialog) {}

void AppLinkView::AttachPortDialog(T_ComSettings* dialog) {
    portDialog_ = dialog;
}

void AppLinkView::AttachErrorDialog(TError* dialog) {
    errorDialog_ = dialog;
}

void AppLinkView::SetStatusText(int panel, const QString& text) {
    if (setStatusText_)
        setStatusText_(panel, text);
}

bool AppLinkView::IsPortDialogShowing() const {
    return portDialog_ && portDialog_->IsShowing();
}

void AppLinkView::AddLogLine(const QString& line) {
    if (portDialog_)
        portDialog_->AddLogLine(line);
}

void AppLinkView::ClearLog() {
    if (portDialog_)
        portDialog_->ClearLog();
}

bool AppLinkView::IsErrorDialogShowing() const {
    return errorDialog_ && errorDialog_->isVisible();
}

void AppLinkView::ShowErrorDialogModal() {
    if (!errorDialog_ && makeErrorDialog_)
        errorDialog_ = makeErrorDialog_();
    if (errorDialog_)
        errorDialog_->exec();
}

} // namespace sorvan

namespace sorvan {

void AppLinkView::ShowPortProblems(const QStringList& problems) {
    if (showProblems_)
        showProblems_(problems);
    if (IsPortDialogShowing())
        for (const QString& problem : problems)
            AddLogLine(problem);
}

} // namespace sorvan
