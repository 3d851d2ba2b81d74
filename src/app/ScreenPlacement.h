// Windows keep their designed places when they fit on the screen; a screen too small for that (a large
// scale factor, a small display) gets them moved onto it instead of partly off it.
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <initializer_list>

class QWidget;

namespace sorvan {

// The top-left corner for a window's frame: where it is when the whole frame lies on the available
// area; otherwise moved by the least amount that puts it there. A frame larger than the area keeps
// its top-left corner on it, so the caption and menu stay in reach.
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

// Each time one of the windows is shown, it is moved onto the available area of its screen when its
// place would leave part of it off.
class KeepOnScreen : public QObject {
    Q_OBJECT
public:
    KeepOnScreen(std::initializer_list<QWidget*> windows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Moves one window now, as KeepOnScreen does when it is shown.
void MoveOntoScreen(QWidget& window);

// Where a dialog's frame goes: at wanted (its designed offset from where the console stands now), moved
// onto the available area, then, if it would cover avoid (the veil's texts), moved just above them, else
// below, else to their left or right, whichever first lies on the area clear of them; where none does,
// the place on the area.
QPoint PlaceDialog(QSize frame, QPoint wanted, const QRect& avoid, const QRect& available);

// The dialogs keep their designed places relative to the console: each time one is shown, it goes to its
// designed offset from the console's designed place, applied to where the console is now (a window
// manager may have moved it), on the screen and clear of the veil's texts. The offsets are taken from
// the windows' designed places: the console's when this is made, a dialog's when it is added (dialogs
// are built when first opened, and stand at their designed places until shown).
class DialogPlacement : public QObject {
    Q_OBJECT
public:
    // keepClear: what the dialogs must not cover now, in screen coordinates (empty: nothing).
    DialogPlacement(QWidget& console, std::function<QRect()> keepClear,
                    std::initializer_list<QWidget*> dialogs = {});
    void Add(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& console_;
    std::function<QRect()> keepClear_;
    QPoint consoleDesigned_;
    QHash<QObject*, QPoint> offsets_;
};

} // namespace sorvan
