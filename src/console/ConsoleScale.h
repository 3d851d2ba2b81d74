// The console grows with its window as one picture: every place and size of the designed layout is
// multiplied by one factor. Places are rounded from the designed coordinates of the whole console, never
// from a parent's rounded place, so neighbours stay aligned at any factor.
#pragma once

#include <QRect>
#include <cmath>

namespace sorvan {

// The console as designed: the client area above the status bar.
inline constexpr int DesignedConsoleWidth = 675;
inline constexpr int DesignedConsoleHeight = 450;

inline int ScaleCoordinate(int value, qreal scale) {
    return int(std::lround(value * scale));
}

// A designed rectangle at a scale: its edges rounded, so that touching rectangles still touch.
inline QRect ScaleRect(const QRect& designed, qreal scale) {
    return QRect(QPoint(ScaleCoordinate(designed.left(), scale), ScaleCoordinate(designed.top(), scale)),
                 QPoint(ScaleCoordinate(designed.left() + designed.width(), scale) - 1,
                        ScaleCoordinate(designed.top() + designed.height(), scale) - 1));
}

// The largest scale at which the designed console fits into size, keeping its aspect.
inline qreal ScaleToFit(int width, int height) {
    return std::min(qreal(width) / DesignedConsoleWidth, qreal(height) / DesignedConsoleHeight);
}

} // namespace sorvan
