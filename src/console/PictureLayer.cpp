/*
 * Keeps the raised pictures in the order they were added, fits the widget to their united
 * rectangles and paints them. It stores only addresses, so a picture must stay in place while the
 * layer can still lay out or paint.
 */
#include "console/PictureLayer.h"

#include "console/ConsolePanel.h"
#include "console/ConsolePicture.h"

#include <QPaintEvent>
#include <QPainter>

namespace sorvan {

PictureLayer::PictureLayer(PictureCatalogue& catalogue, QWidget* panel)
    : QWidget(panel), catalogue_(catalogue) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void PictureLayer::AddPicture(ConsolePicture& picture) {
    picture.host = this;
    pictures_.push_back(&picture);
    Relayout();
}

void PictureLayer::Relayout() {
    QRect area;
    for (const ConsolePicture* picture : pictures_)
        area = area.united(picture->panel->ToWidget(picture->Rect()));
    setGeometry(area);
}

void PictureLayer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The negated position turns panel coordinates into the layer's own: a layer at (40, 10)
    // passes (-40, -10).
    PaintPictures(painter, pictures_, catalogue_, devicePixelRatioF(), -pos(), event->rect());
}

} // namespace sorvan
