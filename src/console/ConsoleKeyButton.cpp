#include "console/ConsoleKeyButton.h"

#include "console/Bevel.h"
#include "console/ConsoleColours.h"
#include "protocol/KeyTable.h"

#include <QEvent>
#include <QPainter>

namespace sorvan {

ConsoleKeyButton::ConsoleKeyButton(const ConsoleKey& key, const QString& hint, bool hintShown,
                                   QWidget* parent)
    : QAbstractButton(parent), key_(key), hintShown_(hintShown) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_NoSystemBackground);
    SetHint(hint);
}

void ConsoleKeyButton::SetHint(const QString& hint) {
    hint_ = hint;
    setAccessibleName(hint_);
    if (hintShown_)
        setToolTip(hint_);
}

bool ConsoleKeyButton::event(QEvent* event) {
    // The edge follows the mouse: repaint when it comes and goes.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}

void ConsoleKeyButton::paintEvent(QPaintEvent*) {
    const bool sunken = isDown();
    if (!sunken && !underMouse())
        return; // flat: only the picture below shows
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    DrawBevelEdge(painter, r, sunken ? ConsoleColours::BtnShadow : ConsoleColours::BtnHighlight,
                  sunken ? ConsoleColours::BtnHighlight : ConsoleColours::BtnShadow);
}

} // namespace sorvan
