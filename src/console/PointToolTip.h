// Tooltips that depend on the point the pointer rests on, for widgets that paint several things with
// their own meaning (a panel's painted labels, the two names of a seat band).
#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace sorvan {

// Answers a ToolTip event with the text tipAt gives for its point, hiding a shown tooltip where the point
// has none; true when the event was a ToolTip event.
template <typename TipAt> bool AnswerPointToolTip(QWidget& widget, QEvent* event, TipAt tipAt) {
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    if (const QString tip = tipAt(help->pos()); !tip.isEmpty())
        QToolTip::showText(help->globalPos(), tip, &widget);
    else
        QToolTip::hideText();
    return true;
}

} // namespace sorvan
