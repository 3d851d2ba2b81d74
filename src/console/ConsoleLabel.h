// A label of the console: plain text on a transparent ground, sized to its caption. The number labels of
// the route monitor change caption with nearly every frame, between a few dozen texts; each text is laid
// out and measured once and then reused, so a frame never shapes text again.
#pragma once

#include <QLabel>
#include <QStaticText>
#include <utility>
#include <vector>

namespace sorvan {

class ConsoleLabel : public QLabel {
    Q_OBJECT
public:
    explicit ConsoleLabel(QWidget* parent);

    // The text colour. Kept here rather than in the palette: a frame recolours a dozen labels, and a
    // palette change costs a round of events per label.
    void SetTextColour(const QColor& colour);
    const QColor& TextColour() const { return colour_; }

    // Draws the caption in its designed font size times scale.
    void SetScale(qreal scale);

    // A label its panel paints, as it paints its pictures: the widget itself stays hidden and keeps the
    // caption, colour, place and size, so showing, hiding, moving or recaptioning it per frame costs no
    // widget work, only a mark for painting on the panel. Set once, before the window is shown.
    void PaintWithPanel(bool shown);
    // A label its panel paints while the widget stays shown, for assistive tools to read, but never paints
    // itself: recolouring it costs no paint pass of its own. Set once, before the window is shown.
    void PaintWithPanelKeepingWidget();
    bool PaintedWithPanel() const { return paintedWithPanel_; }
    bool KeepsWidget() const { return keepsWidget_; }
    // Whether it is to be seen (for a label painted with its panel; otherwise its widget's visibility).
    bool IsShown() const { return paintedWithPanel_ ? shown_ : !isHidden(); }
    void setVisible(bool visible) override;
    // Sets the caption and takes its size; the place it leaves and takes is marked for painting.
    void SetCaption(const QString& caption);
    // Moves it; the place it leaves and takes is marked for painting.
    void MoveTo(QPoint topLeft);
    // Draws it with its top-left corner at topLeft (for the panel that paints it).
    void PaintAt(QPainter& painter, QPoint topLeft) const;
    // Where painting it may leave ink, in the parent's coordinates: its place, and the glyphs' edges that
    // reach beyond it.
    QRect PaintedArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout {
        QStaticText text;
        QSize size;
        QRect ink; // from its top-left corner, its place included
    };
    const Layout& LayoutOf(const QString& text) const;

    // A label shows one caption, or (the route monitor's numbers) one of a few dozen: a short list
    // searched in order takes a fraction of the memory a hash would for each of the fifty labels.
    mutable std::vector<std::pair<QString, Layout>> layouts_;
    QColor colour_{Qt::black};
    int designedPixelSize_ = 0; // taken from the font when the scale is first set
    bool paintedWithPanel_ = false;
    bool keepsWidget_ = false;
    bool shown_ = true;
    void MarkPlace(const QRect& also = {});
    // Marks a place of the parent (its coordinates) for painting.
    void MarkOnParent(const QRect& rect);
};

} // namespace sorvan
