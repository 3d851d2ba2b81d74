// The application object: title "Sorvan", and a failure that escapes an event handler is shown in the
// standard error box instead of ending the program; the event loop goes on.
#pragma once

#include <QApplication>
#include <QString>

namespace sorvan {

inline const QString ApplicationTitle = QStringLiteral("Sorvan");

// The standard error box: the message as plain text, the application title as caption, an error icon
// and OK. Also for the entry point, for failures outside the event loop.
void ShowStandardErrorBox(const QString& message);

class SorvanApplication : public QApplication {
    Q_OBJECT
public:
    SorvanApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // A failure was shown in the standard error box during this run.
    bool FailureShown() const { return failureShown_; }

private:
    bool failureShown_ = false;
};

} // namespace sorvan
