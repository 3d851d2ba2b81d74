#include "app/ConsoleApp.h"

#include "app/AboutDialog.h"
#include "app/CloseRequestWatch.h"
#include "app/PortSettingsDialog.h"
#include "app/ErrorDialog.h"
#include "app/LinkExitGuard.h"
#include "app/MainCaption.h"
#include "app/Settings.h"
#include "console/ConsoleWindow.h"
#include "console/SeatNameForms.h"
#include "files/UserPreferences.h"
#include "lessonui/KeyPath.h"
#include "lessonui/LessonMenus.h"
#include "lessonui/SetupController.h"
#include "link/LinkController.h"
#include "lesson/SetupFile.h"
#include "protocol/KeyTable.h"
#include "remote/FunctionConsole.h"
#include "remote/PairedDevices.h"
#include "remoteui/RemoteControl.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace sorvan {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "sorvan.settings")

void BringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ConsoleApp::ConsoleApp(bool debugMode, SettingsFiles settings, const PortPairSource& ports,
                       UserPreferences* preferences)
    : debugMode_(debugMode), remembered_(std::move(settings)) {
    if (!preferences) {
        ownPreferences_ = std::make_unique<UserPreferences>(PreferencesFile::ForThisUser());
        preferences = ownPreferences_.get();
    }
    preferences_ = preferences;
    // The link is made first, closed, so that the main window's keys have it to talk to; it only reaches
    // the windows through the view, which is attached as each window comes to exist.
    link_ = std::make_unique<LinkController>(view_, ports, debugMode_);
    exitGuard_ = std::make_unique<LinkExitGuard>(*link_);

    keyPath_ = std::make_unique<KeyPath>(*link_);
    window_ = std::make_unique<ConsoleWindow>(*keyPath_);
    setups_ = std::make_unique<SetupController>(*keyPath_, [this](int key) { return window_->KeyName(key); });
    // Each frame reaches this thread through the link's mailbox, in the order received. The link has
    // decoded it already; a set-up at work decides its next key from what the console shows.
    connect(link_.get(), &LinkController::FrameReceived, window_.get(),
            [this](const QByteArray&, const TStateImage& image) {
                window_->ApplyStateImage(image);
                setups_->OnFrame(window_->StateImage());
            });
    connect(link_.get(), &LinkController::LinkDownChanged, window_.get(), &ConsoleWindow::ShowLinkDown);
    connect(link_.get(), &LinkController::LinkDownChanged, setups_.get(), &SetupController::OnLinkDown);
    // "Error COM" says the port is not open. Once the link stands connected and tested again (the adapter
    // came back and the link found the unit by itself) the box would say what is no longer so, and, being
    // modal, keep the teacher's clicks from the console.
    connect(link_.get(), &LinkController::StatusChanged, this, [this](LinkState state, bool down) {
        if (state == LinkState::Tested && !down && error_ && error_->isVisible())
            error_->reject();
    });
    window_->setWindowTitle(DesignedMainCaption());
    view_.SetStatusSink([this](int panel, const QString& text) {
        window_->SetStatusText(panel, text);
        // A link report may follow a port found and tested: the moment to remember it, once the link's
        // burst of reports is over (a search ends "connected and tested", then "connected"), so that a
        // failure stays on the line where the teacher reads it.
        if (panel == 2)
            saveAfterReports_.start();
    });
    view_.SetStatusLineSink([this](int panel, std::function<QString()> compose) {
        window_->SetStatusLine(panel, std::move(compose));
        if (panel == 2)
            saveAfterReports_.start();
    });
    saveAfterReports_.setSingleShot(true);
    saveAfterReports_.setInterval(100);
    connect(&saveAfterReports_, &QTimer::timeout, this, &ConsoleApp::RememberTestedPort);
    view_.SetProblemSink([this](const QString& reason, bool namesItsRemedy) {
        window_->SetLinkDownReason(reason, namesItsRemedy);
    });

    // The dialogs follow when first opened: building them costs start-up time, and until then the link
    // sees them as not on screen.
    view_.SetErrorDialogMaker([this] { return &Error(); });

    connect(window_->ConnectAction(), &QAction::triggered, this, &ConsoleApp::Connect);
    connect(window_->ExitAction(), &QAction::triggered, this, &ConsoleApp::Exit);
    connect(window_->AboutAction(), &QAction::triggered, this, &ConsoleApp::ShowAbout);
    connect(window_.get(), &ConsoleWindow::FirstShown, this, &ConsoleApp::AwaitFirstFrame);
    // The window first, then the link: what the link reports at once (the veil, the port's texts)
    // would otherwise be laid out and drawn before the console is first seen.
    connect(window_.get(), &ConsoleWindow::FirstFramePainted, this, &ConsoleApp::StartLink);
    linkStartAnyway_.setSingleShot(true);
    linkStartAnyway_.setInterval(200);
    connect(&linkStartAnyway_, &QTimer::timeout, this, &ConsoleApp::StartLink);
    // Closing the main window, however it is done, ends the run, even while a dialog is still open.
    window_->installEventFilter(this);
    closeWatch_ = std::make_unique<CloseRequestWatch>(*window_, [this] { EndRun(); });
    BuildLesson();
    BuildRemote();
}

void ConsoleApp::BuildLesson() {
    lessonMenus_ = new LessonMenus(
        *window_->menuBar(), *window_, ClassStore(), SetupStore(), *setups_,
        [this] { return window_->StateImage(); }, preferences_->Values().currentClass);
    lessonMenus_->SetLinkDown(link_->LinkDown());
    connect(link_.get(), &LinkController::LinkDownChanged, lessonMenus_, &LessonMenus::SetLinkDown);
    // The lesson's line: a set-up at work, then how it ended, for a while; and what a file could not give.
    lessonNoteShown_.setSingleShot(true);
    lessonNoteShown_.setInterval(15000);
    const auto note = [this](const QString& text) {
        window_->SetLessonText(text);
        lessonNoteShown_.start();
    };
    connect(lessonMenus_, &LessonMenus::Message, this, note);
    // A set-up that stopped short is told in red; one in place or cancelled in the panel's own colour.
    const auto ended = [this](const QString& text, SetupEnd end) {
        const bool stopped = end != SetupEnd::Reached && end != SetupEnd::Cancelled;
        window_->SetLessonText(text, stopped ? LessonBanner::Tone::Stop : LessonBanner::Tone::Note);
        lessonNoteShown_.start();
    };
    const QStringList unread = preferences_->Problems();
    for (const QString& problem : unread)
        qWarning("%s", qPrintable(problem));
    if (!unread.isEmpty())
        note(unread.join(u' '));
    lessonMenus_->SetFirstNamesOnly(preferences_->Values().firstNamesOnly);
    const auto showClass = [this](const std::optional<ClassList>& list) {
        window_->SetSeatNames(list ? list->seats : std::array<QString, SeatCount>{},
                               lessonMenus_->FirstNamesOnly() ? SeatNameStyle::FirstNamesOnly
                                                              : SeatNameStyle::Whole);
    };
    showClass(lessonMenus_->CurrentClass());
    connect(lessonMenus_, &LessonMenus::ClassChanged, window_.get(), showClass);
    const auto remember = [this, note](const std::function<void(Preferences&)>& change) {
        Preferences changed = preferences_->Values();
        change(changed);
        if (const auto failure = preferences_->Change(changed))
            note(*failure);
    };
    connect(lessonMenus_, &LessonMenus::CurrentClassChosen, this, [remember](const QString& name) {
        remember([&](Preferences& values) { values.currentClass = name; });
    });
    connect(lessonMenus_, &LessonMenus::FirstNamesOnlyChosen, this, [this, remember](bool on) {
        remember([&](Preferences& values) { values.firstNamesOnly = on; });
        window_->SetSeatNames(window_->SeatNames(),
                               on ? SeatNameStyle::FirstNamesOnly : SeatNameStyle::Whole);
    });
    connect(&lessonNoteShown_, &QTimer::timeout, this, [this] {
        if (!setups_->Busy())
            window_->SetLessonText(QString());
    });
    connect(setups_.get(), &SetupController::Progress, this, [this](const QString& text) {
        if (!text.isEmpty())
            window_->SetLessonText(text);
    });
    connect(setups_.get(), &SetupController::Ended, this, ended);
}

ConsoleApp::~ConsoleApp() {
    Shutdown();
}

PortSettingsDialog& ConsoleApp::PortSettings() {
    if (!portSettings_) {
        portSettings_ = std::make_unique<PortSettingsDialog>(*link_);
        view_.AttachPortDialog(portSettings_.get());
        emit DialogBuilt(portSettings_.get());
    }
    return *portSettings_;
}

ErrorDialog& ConsoleApp::Error() {
    if (!error_) {
        error_ = std::make_unique<ErrorDialog>(
            debugMode_, [this] { BringToFront(PortSettings()); }, *link_);
        view_.AttachErrorDialog(error_.get());
        emit DialogBuilt(error_.get());
    }
    return *error_;
}

AboutDialog& ConsoleApp::About() {
    if (!about_) {
        about_ = std::make_unique<AboutDialog>();
        emit DialogBuilt(about_.get());
    }
    return *about_;
}

void ConsoleApp::Show() {
    window_->show();
}

void ConsoleApp::AwaitFirstFrame() {
    if (debugMode_)
        window_->setWindowTitle(WithDebugMark(window_->windowTitle()));
    linkStartAnyway_.start();
}

void ConsoleApp::StartLink() {
    linkStartAnyway_.stop();
    if (linkStarted_ || ending_ || shutDown_)
        return;
    linkStarted_ = true;
    // A port named on the command line is tried in place of the file's; the file is still read, so that
    // it is written only when the port that answers differs from what it holds.
    remembered_.Read(*link_, [this] {
        failed_ = true;
        // Shown once the event loop runs, never before it: a box outside the loop would keep a way out
        // (a signal, a close) from ending the program.
        QTimer::singleShot(0, this, [this] {
            if (!ending_)
                ShowIniReadErrorBox();
        });
    }, portForThisRun_);
}

void ConsoleApp::RememberTestedPort() {
    if (shutDown_ || ending_)
        return;
    if (const auto port = link_->PortTestedThisRun())
        remembered_.Save(*port, [this](const QString& line) { ReportWriteFailure(line); });
}

void ConsoleApp::ReportWriteFailure(const QString& line) {
    failed_ = true;
    qCWarning(lcSettings).noquote() << line;
    // A line where the teacher looks, never a box: the console stays usable and every way out open.
    view_.SetStatusText(2, line);
    if (view_.IsPortDialogShowing())
        view_.AddLogLine(line);
}

void ConsoleApp::Connect() {
    if (debugMode_)
        BringToFront(PortSettings());
    else
        link_->StartConnect();
}

void ConsoleApp::Exit() {
    // The jobs stop first, so the link key below is the last word the unit hears from us.
    link_->StopJobs();
    link_->SendLinkKey();
    window_->close();
    EndRun();
}

void ConsoleApp::EndRun() {
    // A job still running would otherwise go on probing ports until the shutdown joins it.
    link_->StopJobs();
    ending_ = true;
    // exit(), not quit(): quit() does nothing before the loop runs, and is refused while a modal box
    // keeps a window from closing. exit() ends every running loop, a modal box's too. A loop not yet
    // started is skipped by the caller (Ending()); exit() then would linger and end the first modal box
    // of whoever runs loops next.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void ConsoleApp::ShowAbout() {
    BringToFront(About());
}

bool ConsoleApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close)
        EndRun();
    return QObject::eventFilter(watched, event);
}

void ConsoleApp::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    remote_.reset();
    window_->removeEventFilter(this);
    closeWatch_.reset();
    saveAfterReports_.stop();
    linkStartAnyway_.stop();
    about_.reset();
    view_.SetErrorDialogMaker({});
    view_.AttachErrorDialog(nullptr);
    error_.reset();
    // The workers stop and end first and the port closes without a link key; only then is the port
    // written down.
    link_->StopAndJoin();
    view_.AttachPortDialog(nullptr);
    portSettings_.reset();
    // The port worth remembering is the last one that answered; a run that never found the unit leaves
    // the file as it was, so a unit switched off at start-up is not forgotten. What a failed save during
    // the run left unsaved is tried once more; its failure goes to the log only.
    if (const auto port = link_->PortTestedThisRun()) {
        remembered_.Save(*port, [](const QString& line) { qCWarning(lcSettings).noquote() << line; });
        if (remembered_.WriteFailed())
            failed_ = true;
    }
    window_.reset();
    exitGuard_.reset();
    link_.reset();
}

void ConsoleApp::BuildRemote() {
    // The remote presses keys through the teacher's one key path and applies set-ups through the set-up
    // controller; it sees the lamps the console shows. The class's names go as the seats show them (first
    // names only when the teacher chose so); the server sends them only where the administrator allows
    // names and the page is served over HTTPS.
    remoteConsole_ = std::make_unique<remote::FunctionConsole>();
    remoteConsole_->currentImage = [this] { return std::optional<TStateImage>(window_->StateImage()); };
    remoteConsole_->linkDown = [this] { return link_->LinkDown(); };
    remoteConsole_->pressKey = [this](int key) { keyPath_->SendCommand(KeyCommandText(key), true); };
    remoteConsole_->setupNames = [] { return SetupStore().Names(); };
    remoteConsole_->applySetup = [this](const QString& name) {
        const SetupFileLoad load = SetupStore().Load(name);
        if (!load.setup)
            return false;
        setups_->Apply(*load.setup);
        return true;
    };
    remoteConsole_->setupBusy = [this] { return setups_->Busy(); };
    remoteConsole_->cancelSetup = [this] { setups_->Cancel(); };
    remoteConsole_->seatNames = [this]() -> std::optional<QStringList> {
        const std::array<QString, SeatCount>& names = window_->SeatNames();
        if (std::all_of(names.begin(), names.end(), [](const QString& name) { return name.isEmpty(); }))
            return std::nullopt;
        const auto forms = SeatNameForms(names, lessonMenus_->FirstNamesOnly() ? SeatNameStyle::FirstNamesOnly
                                                                               : SeatNameStyle::Whole);
        QStringList shown;
        for (const QStringList& seat : forms)
            shown.append(seat.value(0));
        return shown;
    };
    remote::RemoteAdminSettings admin = remote::ReadRemoteAdminSettings(
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1));
    // The administrator's values that could not be taken are told as the teacher's own are.
    for (const QString& problem : admin.problems)
        qCWarning(lcSettings).noquote() << problem;
    if (!admin.problems.isEmpty()) {
        window_->SetLessonText(admin.problems.join(u' '));
        lessonNoteShown_.start();
    }
    remote_ = std::make_unique<remote::RemoteControl>(
        *window_, *remoteConsole_, std::move(admin),
        remote::RemoteUserFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        remote::PairedDevices::DefaultPath());
    connect(link_.get(), &LinkController::FrameReceived, remote_.get(),
            [this](const QByteArray&, const TStateImage&) { remote_->OnFrame(window_->StateImage()); });
    connect(link_.get(), &LinkController::LinkDownChanged, remote_.get(), &remote::RemoteControl::OnLinkDown);
    connect(setups_.get(), &SetupController::Progress, remote_.get(), &remote::RemoteControl::OnSetupProgress);
    // After the window's own handlers, so the names are those the seats now show.
    connect(lessonMenus_, &LessonMenus::ClassChanged, remote_.get(), &remote::RemoteControl::OnNamesChanged);
    connect(lessonMenus_, &LessonMenus::FirstNamesOnlyChosen, remote_.get(), &remote::RemoteControl::OnNamesChanged);
}

} // namespace sorvan
