/*
 * Reports failures in a modal box and keeps the event loop alive: notify wraps the delivery of
 * each event and catches whatever its handler throws.
 */
#include "SorvanApplication.h"

#include "DeferredIconStyle.h"

#include <QMessageBox>
#include <exception>

namespace sorvan {

void ShowStandardErrorBox(const QString& message) {
    qWarning("%s", qPrintable(message));
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, message, QMessageBox::Ok);
    // Otherwise a message that looks like HTML would be drawn as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

SorvanApplication::SorvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name only: a display name would be appended to every window caption on some desktops.
    setApplicationName(ApplicationTitle);
    UseDeferredIconStyle();
}

bool SorvanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // Set before the box opens, because its exec() runs a nested event loop.
        failureShown_ = true;
        ShowStandardErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        failureShown_ = true;
        ShowStandardErrorBox(QCoreApplication::translate("SorvanApplication", "Unknown error"));
    }
    return false;
}

} // namespace sorvan
