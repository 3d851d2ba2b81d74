#include "app/ConsoleApp.h"

#include "app/AboutDialog.h"
#include "app/ComSettingsDialog.h"
#include "app/ErrorDialog.h"
#include "app/MainCaption.h"
#include "app/Settings.h"
#include "console/TProgram.h"
#include "app/LinkExitGuard.h"
#include "link/LinkController.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>

namespace sorvan {

namespace {

void BringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ConsoleApp::ConsoleApp(bool debugMode, SettingsFiles settings, const PortPairSource& ports)
    : debugMode_(debugMode), settings_(std::move(settings)) {
    // The link is made first, closed, so that the main window's keys have it to talk to; it only reaches
    // the windows through the view, which is attached as each window comes to exist.
    link_ = std::make_unique<LinkController>(view_, ports, debugMode_);
    exitGuard_ = std::make_unique<LinkExitGuard>(*link_);

    program_ = std::make_unique<TProgram>(*link_);
    // Each frame comes from the port thread as one queued call, in the order received.
    // The link has decoded it already.
    connect(link_.get(), &LinkController::FrameReceived, program_.get(),
            [this](const QByteArray&, const TStateImage& image) { program_->ApplyStateImage(image); });
    connect(link_.get(), &LinkController::LinkDownChanged, program_.get(), &TProgram::ShowLinkDown);
    program_->setWindowTitle(DesignedMainCaption());
    view_.SetStatusSink([this](int panel, const QString& text) { program_->SetStatusText(panel, text); });
    view_.SetProblemSink([this](const QString& reason) { program_->SetLinkDownReason(reason); });

    comSettings_ = std::make_unique<T_ComSettings>(*link_);
    view_.AttachPortDialog(comSettings_.get());

    error_ = std::make_unique<TError>(
        debugMode_, [this] { BringToFront(*comSettings_); }, *link_);
    view_.AttachErrorDialog(error_.get());

    about_ = std::make_unique<TAbout>();

    connect(program_->ConnectAction(), &QAction::triggered, this, &ConsoleApp::N1Click);
    connect(program_->ExitAction(), &QAction::triggered, this, &ConsoleApp::Zamknij1Click);
    connect(program_->AboutAction(), &QAction::triggered, this, &ConsoleApp::Pomoc1Click);
    connect(program_.get(), &TProgram::FirstShown, this, &ConsoleApp::FormShow);
    // Closing the main window, however it is done, ends the run, even while a dialog is still open.
    program_->installEventFilter(this);
}

ConsoleApp::~ConsoleApp() {
    Shutdown();
}

void ConsoleApp::Show() {
    program_->show();
}

void ConsoleApp::FormShow() {
    if (debugMode_)
        program_->setWindowTitle(WithDebugMark(program_->windowTitle()));
    if (portForThisRun_) {
        link_->SetCurrentPort(*portForThisRun_);
        link_->StartConnect();
        return;
    }
    ReadSettings(settings_, *link_);
}

void ConsoleApp::N1Click() {
    if (debugMode_)
        BringToFront(*comSettings_);
    else
        link_->StartConnect();
}

void ConsoleApp::Zamknij1Click() {
    // The jobs stop first, so the link key below is the last word the unit hears from us.
    link_->StopJobs();
    link_->SendLinkKey();
    program_->close();
    QCoreApplication::quit();
}

void ConsoleApp::EndRun() {
    // A job still running would otherwise go on probing ports until the shutdown joins it.
    link_->StopJobs();
    QCoreApplication::quit();
}

void ConsoleApp::Pomoc1Click() {
    BringToFront(*about_);
}

bool ConsoleApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == program_.get() && event->type() == QEvent::Close)
        EndRun();
    return QObject::eventFilter(watched, event);
}

void ConsoleApp::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    program_->removeEventFilter(this);
    about_.reset();
    view_.AttachErrorDialog(nullptr);
    error_.reset();
    // The workers stop and end first and the port closes without a link key; only then is the port
    // written down.
    link_->FormDestroy();
    view_.AttachPortDialog(nullptr);
    comSettings_.reset();
    // The port worth remembering is the last one that answered; a run that never found the unit leaves
    // the file as it was, so a unit switched off at start-up is not forgotten.
    if (const auto port = link_->PortTestedThisRun())
        WriteSettings(settings_, *port, ShowIniWriteErrorBox);
    program_.reset();
    exitGuard_.reset();
    link_.reset();
}

} // namespace sorvan
