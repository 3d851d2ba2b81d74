#include "WindowSize.h"

#include "files/UserPreferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sorvan {

QSize SizeToOpen(QSize remembered, QSize designed, QSize minimum, QSize frameMargins,
                 const QRect& available) {
    const QSize wanted = remembered.isValid() ? remembered.expandedTo(minimum) : designed;
    const bool fits =
        available.isEmpty() || (qint64(wanted.width()) + frameMargins.width() <= available.width() &&
                                qint64(wanted.height()) + frameMargins.height() <= available.height());
    return (fits ? wanted : designed).expandedTo(minimum);
}

void RestoreWindowSize(QWidget& window, const UserPreferences& preferences) {
    const Preferences& values = preferences.Values();
    // The screen it opens on: where it stands, else the one Qt gives it.
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // Before the first show the frame is not known: no margins are counted then.
    const QSize margins = window.frameGeometry().size() - window.size();
    const QSize size = SizeToOpen(values.windowSize, window.size(), window.minimumSize(), margins, available);
    if (size != window.size())
        window.resize(size);
    if (values.maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void RememberWindowSize(const QWidget& window, const QSize& designedSize, UserPreferences& preferences) {
    const bool maximized = window.isMaximized();
    const QSize size = maximized ? window.normalGeometry().size() : window.size();
    Preferences changed = preferences.Values();
    changed.maximized = maximized;
    // The designed size is remembered as none: a first start and a return to it read alike.
    changed.windowSize = (!size.isValid() || size == designedSize) ? QSize() : size;
    if (const auto failure = preferences.Change(changed))
        qWarning("%s", qPrintable(*failure));
}

} // namespace sorvan
