// Acts on the next modal window from the test itself, so no test ever waits for a person. A watchdog
// closes any modal window still open after a generous time, so a failing test ends instead of hanging.
#pragma once

#include "Timeouts.h"

#include <QApplication>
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
