// The whole program: the link and the four windows, created in their fixed order, wired together, and
// taken down in the order the link and the settings file rely on.
#pragma once

#include "app/AppLinkView.h"
#include "app/SettingsFiles.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace sorvan {

class LinkController;
class LinkExitGuard;
class PortPairSource;
class TAbout;
class TError;
class TProgram;
class T_ComSettings;

class ConsoleApp : public QObject {
    Q_OBJECT
public:
    // ports: where the serial ports are listed from; settings: the settings file read and written.
    ConsoleApp(bool debugMode, SettingsFiles settings, const PortPairSource& ports);
    ~ConsoleApp() override;

    // The port named on the command line: tried first in this run in place of the settings file's, and
    // written to the file at exit when the unit answered there. Call before Show.
    void SetPortForThisRun(const QString& port) { portForThisRun_ = port; }
    // Shows the main window; its first showing reads the settings and starts the connection worker.
    void Show();
    // Stops the workers, closes the port, writes the settings and destroys the windows, in that order.
    // Runs once; the destructor calls it too.
    void Shutdown();

    TProgram& Program() const { return *program_; }
    T_ComSettings& ComSettings() const { return *comSettings_; }
    TError& Error() const { return *error_; }
    TAbout& About() const { return *about_; }
    LinkController& Link() const { return *link_; }
    const QString& IniPath() const { return settings_.write; }

    // Menu handlers.
    void N1Click();
    void Zamknij1Click();
    void Pomoc1Click();

    // Ends the run as closing the main window does: no link key; the shutdown follows the event loop.
    void EndRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    const bool debugMode_;
    const SettingsFiles settings_;
    AppLinkView view_;
    std::unique_ptr<LinkController> link_;
    std::unique_ptr<LinkExitGuard> exitGuard_; // the port is closed even when the display goes away
    std::unique_ptr<TProgram> program_;
    std::unique_ptr<T_ComSettings> comSettings_;
    std::unique_ptr<TError> error_;
    std::unique_ptr<TAbout> about_;
    bool shutDown_ = false;
    std::optional<QString> portForThisRun_;
};

} // namespace sorvan
