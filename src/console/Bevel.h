// The one-pixel 3-D edge of panels and keys: light above and left, dark below and right, or the reverse.
#pragma once

class QColor;
class QPainter;
class QRect;

namespace sorvan {

void DrawBevelEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

} // namespace sorvan
