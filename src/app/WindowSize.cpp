#include "WindowSize.h"

#include <QSettings>
#include <QSize>
#include <QWidget>

namespace sorvan {

namespace {

QSettings UserWindowSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("sorvan"),
                     QStringLiteral("window"));
}

const QString SizeKey = QStringLiteral("Console/Size");
const QString MaximizedKey = QStringLiteral("Console/Maximized");

} // namespace

void RestoreWindowSize(QWidget& window) {
    const QSettings settings = UserWindowSettings();
    const QSize size = settings.value(SizeKey).toSize();
    if (size.isValid())
        window.resize(size.expandedTo(window.minimumSize()));
    if (settings.value(MaximizedKey, false).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void RememberWindowSize(const QWidget& window, const QSize& designedSize) {
    QSettings settings = UserWindowSettings();
    const bool maximized = window.isMaximized();
    const QSize size = maximized ? window.normalGeometry().size() : window.size();
    const bool designed = !maximized && size == designedSize;
    if (designed && !settings.contains(SizeKey) && !settings.contains(MaximizedKey))
        return; // nothing to remember, and nothing remembered to correct
    settings.setValue(SizeKey, size.isValid() ? size : designedSize);
    settings.setValue(MaximizedKey, maximized);
}

} // namespace sorvan
