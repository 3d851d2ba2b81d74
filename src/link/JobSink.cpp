#include "link/JobSink.h"

#include <QCoreApplication>

namespace sorvan {

std::function<QString()> ReportText(const QString& port, LinkReport report) {
    // The suffixes are the table's literals, so each view ends where its text does.
    return [port, report] {
        return port + QCoreApplication::translate("LinkController", ReportSuffix(report).data());
    };
}

void JobSink::Report(const QString& port, LinkReport report) {
    Log(ReportText(port, report));
}

} // namespace sorvan
