/*
 * Keeps each added control's designed rectangle, in console coordinates, and turns it into
 * geometry at the current scale. Fit takes the scale from the frame, centres the client area and,
 * when the scale has changed, runs Place over the whole list. Place computes from the designed
 * rectangles of the control and its parent, not from earlier geometry, so rounding does not build
 * up over resizes.
 */
#include "console/DesignedPlaces.h"

#include "console/ConsoleLabel.h"
#include "console/ConsolePanel.h"
#include "console/ConsoleScale.h"

#include <algorithm>

namespace sorvan {

namespace {

// Where a designed left/top lands in a parent: inside a panel's border line.
QPoint Origin(const QWidget* parent) {
    if (const auto* panel = qobject_cast<const ConsolePanel*>(parent))
        return panel->ChildOrigin();
    return {};
}

} // namespace

void DesignedPlaces::Add(QWidget* control, const QRect& designed) {
    index_.emplace(control, places_.size());
    places_.emplace_back(control, designed);
}

const QRect& DesignedPlaces::Of(const QWidget* control) const {
    return places_[index_.at(const_cast<QWidget*>(control))].second;
}

bool DesignedPlaces::Fit() {
    const qreal scale = std::max<qreal>(1.0, ScaleToFit(frame_.width(), frame_.height()));
    const QSize size(ScaleCoordinate(DesignedConsoleWidth, scale),
                     ScaleCoordinate(DesignedConsoleHeight, scale));
    // Done even when the scale stays, as the frame can grow along one side only. The scale stops
    // at 1, so a frame smaller than the designed size gives a negative offset.
    clientArea_.setGeometry(
        QRect(QPoint((frame_.width() - size.width()) / 2, (frame_.height() - size.height()) / 2), size));
    if (qFuzzyCompare(scale, scale_))
        return false;
    scale_ = scale;
    for (const auto& [control, place] : places_)
        Place(control);
    return true;
}

void DesignedPlaces::Place(QWidget* control) {
    const QRect& place = Of(control);
    QRect scaled = ScaleRect(place, scale_);
    auto* label = qobject_cast<ConsoleLabel*>(control);
    // Read before the label is rescaled: the panel that paints the caption has to redraw the old
    // area as well as the new.
    const QRect was = label ? label->PaintedArea() : control->geometry();
    if (label) {
        label->SetScale(scale_);
        scaled.setSize(label->sizeHint());
    }
    QWidget* parent = control->parentWidget();
    const auto parentPlace = index_.find(parent);
    const QRect parentRect =
        parentPlace == index_.end() ? QRect() : ScaleRect(places_[parentPlace->second].second, scale_);
    scaled.translate(-parentRect.topLeft());
    // A caption longer in another language than the designed one keeps clear of its panel's right
    // border: it moves left as far as it needs.
    if (label && parentRect.isValid()) {
        const int right = parentRect.width() - ScaleCoordinate(CaptionMargin, scale_);
        // In a panel 200 wide at scale 1 the limit is 193: a caption at 150, 60 wide, ends at 209
        // and moves to 134. One too wide for the panel starts at 0 and runs over on the right.
        if (scaled.right() > right)
            scaled.moveRight(std::max(right, scaled.width() - 1));
    }
    control->setGeometry(scaled);
    if (label && label->PaintedWithPanel() && label->IsShown())
        qobject_cast<ConsolePanel*>(parent)->MarkDirty(was.united(label->PaintedArea()));
    if (auto* panel = qobject_cast<ConsolePanel*>(control))
        panel->SetScale(scale_, place.topLeft());
}

void DesignedPlaces::MoveLabelLeft(ConsoleLabel* label, int left) {
    QRect& place = places_[index_.at(label)].second;
    const QWidget* parent = label->parentWidget();
    // The new left counts from inside the panel's border, so the origin is added to reach console
    // coordinates.
    const int designedLeft = Of(parent).left() + Origin(parent).x() + left;
    if (place.left() == designedLeft)
        return;
    place.moveLeft(designedLeft);
    if (scale_ == 1.0)
        label->MoveTo({Origin(parent).x() + left, label->y()});
    else
        Place(label);
}

} // namespace sorvan
