// Acts on the next modal window from the test itself, so no test ever waits for a person. A watchdog
// closes any modal window still open after a generous time, so a failing test ends instead of hanging.
#pragma once

#include "Timeouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalCloser : public QObject {
public:
    explicit ModalCloser(std::function<void(QWidget*)> action, int watchdogMs = sorvan::test::Long)
        : action_(std::move(action)) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                poll_.stop();
                seen = w->windowTitle();
                action_(w);
            }
        });
        poll_.start();
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [] {
            while (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        watchdog_.start(watchdogMs);
    }

    QString seen; // the caption of the modal window acted on

private:
    std::function<void(QWidget*)> action_;
    QTimer poll_;
    QTimer watchdog_;
};

// What a message box showed, read by the action PressOkOn gives a ModalCloser.
struct MessageBoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Reads the modal window into seen when it is a message box, then presses its OK button.
inline std::function<void(QWidget*)> PressOkOn(MessageBoxSeen& seen) {
    return [&seen](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            box->button(QMessageBox::Ok)->click();
        }
    };
}
