// Every control's designed place in the console, and the console drawn at one scale from them: places and
// sizes, the labels' fonts and the panels' lines follow the factor. Nothing of this runs per frame.
#pragma once

#include <QRect>
#include <QtGlobal>
#include <unordered_map>
#include <utility>
#include <vector>

class QWidget;

namespace sorvan {

class ConsoleLabel;

class DesignedPlaces {
public:
    // frame: the central widget; clientArea: the console itself, kept in the frame's middle with its aspect.
    DesignedPlaces(QWidget& frame, QWidget& clientArea) : frame_(frame), clientArea_(clientArea) {}

    // Parents first.
    void Add(QWidget* control, const QRect& designed);
    bool Has(const QWidget* control) const { return index_.count(const_cast<QWidget*>(control)) != 0; }
    const QRect& Of(const QWidget* control) const;

    // The console as large as its frame allows, in the frame's middle; true when the scale changed and every
    // control was placed again.
    bool Fit();
    // One control at the scale now: a label sized to its caption, kept clear of its panel's right border.
    void Place(QWidget* control);
    // A label of a panel at another designed left (in the panel's inner area).
    void MoveLabelLeft(ConsoleLabel* label, int left);

    qreal Scale() const { return scale_; }
    QWidget& ClientArea() const { return clientArea_; }

private:
    QWidget& frame_;
    QWidget& clientArea_;
    std::vector<std::pair<QWidget*, QRect>> places_; // in creation order, parents first
    std::unordered_map<QWidget*, std::size_t> index_;
    qreal scale_ = 1.0;
};

// The least room between a caption and its panel's right edge, in designed pixels: the bevel and air.
inline constexpr int CaptionMargin = 7;

} // namespace sorvan
