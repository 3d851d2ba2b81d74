// A picture of the console: one drawing of the catalogue at its natural size, at a place on a panel.
// Pictures are not widgets. The panel that holds them paints them, so showing or hiding one only marks its
// place for painting: no widget is shown, hidden, moved or asked where the pointer is.
#pragma once

#include "console/PictureRole.h"

#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace sorvan {

class ConsolePanel;
class PictureCatalogue;
struct PicturePlace;

struct ConsolePicture {
    QString name; // the control name
    PictureRole role = PictureRole::StudentIdle;
    QString hint;
    int clickKey = 0;              // the key number a click on the picture sends, or 0
    bool shown = true;             // its own visibility, set by the renderers
    ConsolePanel* panel = nullptr; // the panel that holds it
    QWidget* host = nullptr;       // what paints it: the panel, or a layer of the panel (PictureLayer)
    PicturePlace* place = nullptr;

    // Where it lies, in the panel's own coordinates.
    const QRect& Rect() const;
    // Whether it is seen: shown, and no picture above it in its place shown.
    bool Drawn() const;
};

// The pictures of one panel that lie exactly on top of each other. The drawings have transparent edges,
// so only the topmost shown one is drawn: a lower one never shows around it.
struct PicturePlace {
    QRect rect;                              // in the panel's own coordinates
    std::vector<ConsolePicture*> pictures;   // from the lowest to the topmost
    const ConsolePicture* painted = nullptr; // the one drawn when the place was last marked for painting
    bool changed = false;                    // a picture's visibility changed since then

    // The topmost shown picture, or nullptr.
    const ConsolePicture* Top() const;
};

// Paints those of the pictures that are drawn, in their order, at the panel's scale. panelOrigin: where
// the panel's top-left corner lies in the painter's coordinates; exposed: the area to paint, in the same
// coordinates.
void PaintPictures(QPainter& painter, const std::vector<ConsolePicture*>& pictures,
                   PictureCatalogue& catalogue, qreal devicePixelRatio, QPoint panelOrigin,
                   const QRect& exposed);

} // namespace sorvan
