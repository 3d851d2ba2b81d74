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

QPoint PlaceDialog(QSize frame, QPoint wanted, const QRect& avoid, const QRect& available) {
    const auto onArea = [&](QPoint topLeft) {
        const QRect place(topLeft, frame);
        return QRect(PlaceOnScreen(place, available), frame);
    };
    const QRect first = onArea(wanted);
    if (avoid.isEmpty() || !first.intersects(avoid))
        return first.topLeft();
    const QPoint tries[] = {
        {first.x(), avoid.top() - frame.height()},
        {first.x(), avoid.bottom() + 1},
        {avoid.left() - frame.width(), first.y()},
        {avoid.right() + 1, first.y()},
    };
    for (QPoint topLeft : tries) {
        const QRect place = onArea(topLeft);
        if (!place.intersects(avoid))
            return place.topLeft();
    }
    return first.topLeft();
}

DialogPlacement::DialogPlacement(QWidget& console, std::function<QRect()> keepClear,
                                 std::initializer_list<QWidget*> dialogs)
    : console_(console), keepClear_(std::move(keepClear)), consoleDesigned_(console.pos()) {
    for (QWidget* dialog : dialogs)
        Add(dialog);
}

void DialogPlacement::Add(QWidget* dialog) {
    offsets_.insert(dialog, dialog->pos() - consoleDesigned_);
    dialog->installEventFilter(this);
    connect(dialog, &QObject::destroyed, this, [this](QObject* gone) { offsets_.remove(gone); });
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && offsets_.contains(watched)) {
        auto* dialog = static_cast<QWidget*>(watched);
        const QPoint wanted = console_.pos() + offsets_.value(watched);
        QScreen* screen = QGuiApplication::screenAt(console_.frameGeometry().center());
        if (!screen)
            screen = console_.screen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        // The veil's texts, and the frame of the dialog as it will stand (its margins as the console's).
        const QRect texts = keepClear_ ? keepClear_() : QRect();
        QSize frame = dialog->frameGeometry().size();
        if (frame == dialog->size()) // not shown yet: no frame known
            frame += console_.frameGeometry().size() - console_.size();
        const QPoint place = PlaceDialog(frame, wanted, texts, available);
        if (place != dialog->pos())
            dialog->move(place);
    }
    return QObject::eventFilter(watched, event);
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
