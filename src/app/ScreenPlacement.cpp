#include "ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sorvan {

namespace {

int Within(int start, int length, int areaStart, int areaLength) {
    // Past the far edge first, then the near one, so the near edge wins when it cannot all fit.
    start = std::min(start, areaStart + areaLength - length);
    return std::max(start, areaStart);
}

} // namespace

QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
    if (available.isEmpty() || available.contains(frame))
        return frame.topLeft();
    return {Within(frame.x(), frame.width(), available.x(), available.width()),
            Within(frame.y(), frame.height(), available.y(), available.height())};
}

void MoveOntoScreen(QWidget& window) {
    // A window's position is where its frame goes, also before it is first shown, when the frame's
    // geometry is not known yet but its size (the frame's margins are guessed) is.
    const QRect frame(window.pos(), window.frameGeometry().size());
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QPoint place = PlaceOnScreen(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window.move(place);
}

KeepOnScreen::KeepOnScreen(std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows)
        window->installEventFilter(this);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
            MoveOntoScreen(*window);
    return QObject::eventFilter(watched, event);
}

} // namespace sorvan
