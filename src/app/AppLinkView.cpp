#include "AppLinkView.h"

#include "PortSettingsDialog.h"
#include "ErrorDialog.h"
#include "Settings.h"
#include "link/PortName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace sorvan {

AppLinkView::AppLinkView(StatusSink setStatusText, PortSettingsDialog* portDialog, ErrorDialog* errorDialog)
    : setStatusText_(std::move(setStatusText)), portDialog_(portDialog), errorDialog_(errorDialog) {}

void AppLinkView::AttachPortDialog(PortSettingsDialog* dialog) {
    portDialog_ = dialog;
}

void AppLinkView::AttachErrorDialog(ErrorDialog* dialog) {
    errorDialog_ = dialog;
}

void AppLinkView::SetStatusText(int panel, const QString& text) {
    if (setStatusText_)
        setStatusText_(panel, text);
}

void AppLinkView::SetStatusLine(int panel, std::function<QString()> compose) {
    if (setStatusLine_)
        setStatusLine_(panel, std::move(compose));
    else
        SetStatusText(panel, compose());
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

// The veil tells only the remembered port's reason: a refusal met by a search on some other port of the
// machine says nothing about the unit, so it goes to the port dialog's log.
void AppLinkView::ShowPortProblems(const QString& rememberedPort, const std::vector<RefusedPort>& refused) {
    const QString ourProgram = QCoreApplication::applicationName();
    const QString rememberedPath = QFile::decodeName(DevicePathBytes(rememberedPort));
    QString reason;
    bool namesItsRemedy = false;
    if (!rememberedPort.isEmpty()) {
        // The default "COM1" was never a port of this machine: its absence is no news to a teacher.
        const bool there = rememberedPort == DefaultPort || QFileInfo::exists(rememberedPath);
        if (std::optional<RefusedPort> own = RememberedPortRefusal(rememberedPath, refused, there)) {
            ExamineRefusal(*own, ourProgram);
            reason = DescribeRefusal(*own);
            namesItsRemedy = own->why != PortRefusal::NotThere;
        }
    }
    if (showProblems_)
        showProblems_(reason, namesItsRemedy);
    if (!IsPortDialogShowing())
        return;
    std::vector<RefusedPort> others;
    for (RefusedPort port : refused)
        if (port.devicePath != rememberedPath) {
            ExamineRefusal(port, ourProgram);
            others.push_back(std::move(port));
        }
    for (const QString& problem : DescribeRefusals(others))
        AddLogLine(problem);
}

} // namespace sorvan
