// Windows keep their designed places when they fit on the screen; a screen too small for that (a large
// scale factor, a small display) gets them moved onto it instead of partly off it.
#pragma once

#include <QObject>
#include <QRect>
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

} // namespace sorvan
