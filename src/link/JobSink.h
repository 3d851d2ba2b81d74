// Where a job's texts and findings go: to the UI thread, in the order made. Callable from the job's
// thread; nothing here waits for the UI thread.
#pragma once

#include "link/LinkTransitions.h"
#include "link/PortRefusal.h"
#include "linkcontrol/LinkControl.h"

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace sorvan {

class JobSink {
public:
    virtual ~JobSink() = default;

    // The link's status line (status panel 2, and the port dialog's log while it is showing), made again
    // in the language in use when that changes.
    virtual void Log(std::function<QString()> compose) = 0;
    // Port + the report's suffix.
    void Report(const QString& port, LinkReport report);
    // A command written (debug mode: status panels 0 and 1).
    virtual void Tx(std::string_view command) = 0;
    // The port dialog's log is cleared if the dialog is showing.
    virtual void ClearLog() = 0;
    // A connect found no unit: the port the link returns to and the ports that refused to open (both
    // empty as a connect begins).
    virtual void ShowPortProblems(const QString& rememberedPort, const std::vector<RefusedPort>& refused) = 0;
    // What a reply watch made of its key.
    virtual void TellFate(const std::string& command, KeyFate fate) = 0;
    // A reply watch's re-test found no unit: a connect is to begin.
    virtual void RequestConnect() = 0;
};

// The status text of a report, made again in the language in use when it changes: only the suffix is
// translated; the port name and the arrow keep their form.
std::function<QString()> ReportText(const QString& port, LinkReport report);

} // namespace sorvan
