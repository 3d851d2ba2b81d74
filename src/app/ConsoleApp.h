// The whole program: the link and the four windows, created in their fixed order, wired together, and
// taken down in the order the link and the settings file rely on.
#pragma once

#include "app/AppLinkView.h"
#include "app/Settings.h"
#include "app/SettingsFiles.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace sorvan {

class CloseRequestWatch;
class KeyPath;
class LessonMenus;
class SetupController;
class LinkController;
class LinkExitGuard;
class PortPairSource;
class AboutDialog;
class ErrorDialog;
class ConsoleWindow;
class PortSettingsDialog;
class UserPreferences;
namespace remote {
class RemoteControl;
struct FunctionConsole;
} // namespace remote

class ConsoleApp : public QObject {
    Q_OBJECT
public:
    // ports: where the serial ports are listed from; settings: the settings file read and written;
    // preferences: the teacher's, read once by the caller (none: this user's, read here).
    ConsoleApp(bool debugMode, SettingsFiles settings, const PortPairSource& ports,
               UserPreferences* preferences = nullptr);
    ~ConsoleApp() override;

    // The port named on the command line: tried first in this run in place of the settings file's, and
    // written to the file at exit when the unit answered there. Call before Show.
    void SetPortForThisRun(const QString& port) { portForThisRun_ = port; }
    // Shows the main window. Once its first frame is on screen (or after a short while, for a window
    // that is never painted, such as one started minimised) the settings are read and the connection
    // worker starts.
    void Show();
    // Stops the workers, closes the port, writes what is still unsaved of the settings (a failure only
    // to the log: nothing is shown during shutdown) and destroys the windows, in that order. Runs once;
    // the destructor calls it too.
    void Shutdown();

    // The run has been asked to end (its event loop, once running, has been told to end).
    bool Ending() const { return ending_; }
    // A failure was met in this run (the settings could not be read or written).
    bool Failed() const { return failed_; }

    ConsoleWindow& Window() const { return *window_; }
    // The dialogs are built when first opened (or asked for here), not at start.
    PortSettingsDialog& PortSettings();
    bool PortSettingsBuilt() const { return portSettings_ != nullptr; }
    ErrorDialog& Error();
    AboutDialog& About();
    bool AboutBuilt() const { return about_ != nullptr; }
    LinkController& Link() const { return *link_; }
    SetupController& Setups() const { return *setups_; }
    LessonMenus& Lesson() const { return *lessonMenus_; }
    const QString& IniPath() const { return remembered_.Files().write; }

    // Menu handlers.
    void Connect();
    void Exit();
    void ShowAbout();

    // Ends the run as closing the main window does: no link key; the shutdown follows the event loop. Any
    // event loop running ends, a modal box's too; one that has not started yet will not run.
    void EndRun();

signals:
    // A dialog built on first use, for whoever places windows on the screen.
    void DialogBuilt(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window is on screen: a debug run says so in the title, and the link starts after a short while
    // should the first frame never be painted.
    void AwaitFirstFrame();
    // Reads the settings and starts the connection worker; once, and not when the run is ending.
    void StartLink();
    void BuildLesson();
    // The remote: a phone or tablet as the console in the teacher's hand (src/remote, src/remoteui).
    void BuildRemote();
    // Saves the port that was last connected and tested when it differs from the file's.
    void RememberTestedPort();
    void ReportWriteFailure(const QString& line);

    // More fields than a class should have, on purpose: this is where the program's parts are owned and
    // wired, each a field so that their order of destruction is the one written here. Each part keeps
    // its own state; what is left here is the run's life (started, ending, failed, shut down).
    const bool debugMode_;
    RememberedPort remembered_;
    AppLinkView view_;
    std::unique_ptr<UserPreferences> ownPreferences_; // when the caller gave none
    UserPreferences* preferences_ = nullptr;
    std::unique_ptr<LinkController> link_;
    std::unique_ptr<LinkExitGuard> exitGuard_; // the port is closed even when the display goes away
    std::unique_ptr<ConsoleWindow> window_;
    std::unique_ptr<PortSettingsDialog> portSettings_;
    std::unique_ptr<ErrorDialog> error_;
    std::unique_ptr<AboutDialog> about_;
    std::unique_ptr<CloseRequestWatch> closeWatch_;
    // The lesson: the teacher's keys and the set-ups' share one path to the unit.
    std::unique_ptr<KeyPath> keyPath_;
    std::unique_ptr<SetupController> setups_;
    LessonMenus* lessonMenus_ = nullptr; // owned by the main window
    std::unique_ptr<remote::FunctionConsole> remoteConsole_;
    std::unique_ptr<remote::RemoteControl> remote_; // stopped first at shutdown: its thread is joined
    QTimer lessonNoteShown_;
    QTimer saveAfterReports_;
    QTimer linkStartAnyway_; // for a window whose first frame does not come
    bool linkStarted_ = false;
    bool shutDown_ = false;
    std::optional<QString> portForThisRun_;
    bool ending_ = false;
    bool failed_ = false;
};

} // namespace sorvan
