#include "console/ConsolePanel.h"

#include <QAccessible>

#include "console/Bevel.h"
#include "console/ConsoleColours.h"
#include "console/ConsoleLabel.h"
#include "console/ConsolePicture.h"
#include "console/ConsoleScale.h"
#include "console/PictureLayer.h"
#include "console/PointToolTip.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace sorvan {

int BorderWidth(PanelBorder border) {
    switch (border) {
    case PanelBorder::None:
        return 0;
    case PanelBorder::Flat:
        return 1;
    case PanelBorder::Sunken:
        return 2;
    }
    return 0;
}

ConsolePanel::ConsolePanel(const PanelLook& look, PictureCatalogue& catalogue, QWidget* parent)
    : QWidget(parent), look_(look), catalogue_(catalogue) {
    // Opaque: the panel paints all of itself, so nothing below it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint ConsolePanel::ChildOrigin() const {
    const int b = BorderWidth(look_.border);
    return {b, b};
}

void ConsolePanel::SetSpokenLines(const QStringList& lines) {
    if (lines == spokenLines_)
        return;
    spokenLines_ = lines;
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

bool ConsolePanel::PaintsLabels() const {
    return std::any_of(labels_.begin(), labels_.end(),
                       [](const ConsoleLabel* label) { return !label->KeepsWidget(); });
}

void ConsolePanel::TieToLabel(const ConsolePicture* picture, const ConsoleLabel* label) {
    ties_.emplace_back(picture, label);
}

QString ConsolePanel::ToolTipAt(QPoint point) const {
    if (!meaning_)
        return {};
    const ConsoleLabel* found = nullptr;
    for (const ConsoleLabel* label : labels_)
        if (label->IsShown() && label->geometry().contains(point))
            found = label;
    if (!found)
        if (const ConsolePicture* picture = PictureAt(point))
            for (const auto& [tied, label] : ties_)
                if (tied == picture && label->IsShown())
                    found = label;
    return found ? meaning_(*found) : QString();
}

// The tooltip is asked for when the pointer rests, never per frame: a frame only changes numbers.
bool ConsolePanel::event(QEvent* event) {
    if (meaning_ && AnswerPointToolTip(*this, event, [this](QPoint point) { return ToolTipAt(point); }))
        return true;
    return QWidget::event(event);
}

void ConsolePanel::AddPaintedLabel(ConsoleLabel* label) {
    labels_.push_back(label);
}

void ConsolePanel::SetScale(qreal scale, QPoint designedTopLeft) {
    scale_ = scale;
    designedTopLeft_ = designedTopLeft;
    for (QObject* kid : children())
        if (auto* layer = qobject_cast<PictureLayer*>(kid))
            layer->Relayout();
    update();
}

QRect ConsolePanel::ToWidget(const QRect& designed) const {
    if (scale_ == 1.0)
        return designed;
    const QRect panel = ScaleRect(QRect(designedTopLeft_, QSize(1, 1)), scale_);
    return ScaleRect(designed.translated(designedTopLeft_), scale_).translated(-panel.topLeft());
}

void ConsolePanel::MarkDirty(const QRect& rect) {
    if (holding_)
        held_ |= rect;
    else
        update(rect);
}

void ConsolePanel::ReleaseMarks() {
    holding_ = false;
    if (!held_.isEmpty())
        update(held_);
    held_ = QRect();
}

void ConsolePanel::AddPicture(ConsolePicture& picture) {
    picture.panel = this;
    pictures_.push_back(&picture);
    // The pictures go to the topmost layer so far, or to the panel itself while there is none. Only the
    // labels and keys created after that host lie between it and the new picture; the child panels are
    // raised above everything at the end.
    QWidget* host = this;
    qsizetype above = 0;
    const QObjectList& kids = children();
    for (qsizetype i = 0; i < kids.size(); ++i)
        if (auto* layer = qobject_cast<PictureLayer*>(kids[i])) {
            host = layer;
            above = i + 1;
        }
    bool covers = false;
    for (qsizetype i = above; i < kids.size() && !covers; ++i) {
        const QObject* kid = kids[i];
        covers = kid->isWidgetType() && !qobject_cast<const ConsolePanel*>(kid) &&
                 static_cast<const QWidget*>(kid)->geometry().intersects(ToWidget(picture.Rect()));
    }
    if (covers)
        host = new PictureLayer(catalogue_, this);
    if (auto* layer = qobject_cast<PictureLayer*>(host)) {
        layer->AddPicture(picture);
    } else {
        picture.host = this;
        painted_.push_back(&picture);
    }
}

const ConsolePicture* ConsolePanel::PictureAt(QPoint point) const {
    for (auto it = pictures_.rbegin(); it != pictures_.rend(); ++it)
        if (ToWidget((*it)->Rect()).contains(point) && (*it)->Drawn())
            return *it;
    return nullptr;
}

int ConsolePanel::ClickKeyAt(QPoint point) const {
    const ConsolePicture* picture = PictureAt(point);
    return picture ? picture->clickKey : 0;
}

// A click is a press and a release on a picture that sends a key, as with a button.
void ConsolePanel::mousePressEvent(QMouseEvent* event) {
    const int key = event->button() == Qt::LeftButton ? ClickKeyAt(event->position().toPoint()) : 0;
    if (key == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedKey_ = key;
    event->accept();
}

void ConsolePanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressedKey_ == 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int key = std::exchange(pressedKey_, 0);
    event->accept();
    if (ClickKeyAt(event->position().toPoint()) == key)
        emit PictureClicked(key);
}

void ConsolePanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, look_.background);
    // Every line of the frame grows with the console: a line of width 1 is drawn this many pixels wide.
    const int line = std::max(1, ScaleCoordinate(1, scale_));
    // A frame mostly repaints pictures well inside the frame lines: those are then left alone.
    const int frameWidth = line * (BorderWidth(look_.border) + look_.outerBevel);
    if (!rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth).contains(exposed))
        PaintFrame(painter, line);
    PaintPictures(painter, painted_, catalogue_, devicePixelRatioF(), {}, exposed);
    // Last: the clip set for one label needs no undoing. A label that keeps its widget is clipped to it, as
    // its own painting would be.
    for (const ConsoleLabel* label : labels_) {
        if (!label->IsShown() || !label->PaintedArea().intersects(exposed))
            continue;
        if (label->KeepsWidget())
            painter.setClipRect(label->geometry());
        else
            painter.setClipping(false);
        label->PaintAt(painter, label->pos());
    }
}

void ConsolePanel::PaintFrame(QPainter& painter, int line) const {
    QRect r = rect().adjusted(0, 0, -1, -1);
    const auto edges = [&](const QColor& topLeft, const QColor& bottomRight) {
        for (int i = 0; i < line; ++i) {
            DrawBevelEdge(painter, r, topLeft, bottomRight);
            r.adjust(1, 1, -1, -1);
        }
    };
    switch (look_.border) {
    case PanelBorder::None:
        break;
    case PanelBorder::Flat:
        edges(ConsoleColours::WindowFrame, ConsoleColours::WindowFrame);
        break;
    case PanelBorder::Sunken:
        edges(ConsoleColours::BtnShadow, ConsoleColours::BtnHighlight);
        edges(ConsoleColours::WindowFrame, ConsoleColours::BtnFace);
        break;
    }
    for (int i = 0; i < look_.outerBevel; ++i)
        edges(ConsoleColours::BtnHighlight, ConsoleColours::BtnShadow);
}

} // namespace sorvan
