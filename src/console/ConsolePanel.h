// A panel of the console: a coloured rectangle with an optional border line and bevels, and the pictures
// that lie on it, which it paints itself. Children are placed relative to the inside of the border.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace sorvan {

class ConsoleLabel;
struct ConsolePicture;
class PictureCatalogue;

enum class PanelBorder { None, Flat, Sunken };

struct PanelLook {
    QColor background;
    int outerBevel = 1; // width of the raised outer bevel; 0 for none
    PanelBorder border = PanelBorder::None;
};

class ConsolePanel : public QWidget {
    Q_OBJECT
public:
    ConsolePanel(const PanelLook& look, PictureCatalogue& catalogue, QWidget* parent);

    // Where a child's designed left/top lands: inside the border line (designed coordinates).
    QPoint ChildOrigin() const;

    // The console's scale, and where the panel's top-left corner lies in the designed console.
    void SetScale(qreal scale, QPoint designedTopLeft);
    qreal Scale() const { return scale_; }
    // A rectangle in the panel's designed coordinates, as it lies on the panel now.
    QRect ToWidget(const QRect& designed) const;

    // Marks a place of the panel (its own coordinates) for painting. The panel is opaque: Qt paints all of
    // a frame's places on it in one pass with its children, where a child's own update() would be a pass
    // from the window down through every panel above it.
    void MarkDirty(const QRect& rect);
    // While a frame is set, the places marked are gathered into the one rectangle around them, marked when
    // the frame is done: a few larger rectangles cost less to clip to and to hand to the screen than many
    // small ones, and the pixels between them are cheap to paint again.
    void HoldMarks() { holding_ = true; }
    void ReleaseMarks();

    // Adds a picture above the pictures, labels and keys added before it (its place is already set). The
    // panel paints it below its child widgets unless it overlaps one of them; then a layer above that
    // widget paints it.
    void AddPicture(ConsolePicture& picture);
    // A label of the panel that the panel paints, above its own pictures and below its child widgets.
    void AddPaintedLabel(ConsoleLabel* label);
    // What the panel shows, in sentences, for assistive tools: each is a text of the panel there; a
    // change is told to them.
    void SetSpokenLines(const QStringList& lines);
    const QStringList& SpokenLines() const { return spokenLines_; }
    bool PaintsLabels() const;
    // What a painted label means to a person beyond its caption (the student behind a number), or empty:
    // its tooltip, and what the panel's description says in place of the caption.
    using LabelMeaning = std::function<QString(const ConsoleLabel&)>;
    void SetLabelMeaning(LabelMeaning meaning) { meaning_ = std::move(meaning); }
    // A picture that the label stands on: resting on the picture shows the label's tooltip.
    void TieToLabel(const ConsolePicture* picture, const ConsoleLabel* label);
    // The tooltip at a point of the panel: the meaning of the shown label there, or of the label tied to
    // the drawn picture there; empty for none.
    QString ToolTipAt(QPoint point) const;
    // Every picture of the panel, from the lowest to the topmost.
    const std::vector<ConsolePicture*>& Pictures() const { return pictures_; }
    // The topmost drawn picture at this point of the panel, or nullptr.
    const ConsolePicture* PictureAt(QPoint point) const;

signals:
    // A picture that sends a key was clicked.
    void PictureClicked(int key);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ClickKeyAt(QPoint point) const;
    // The border line and bevels; line: the width of one line of the designed console.
    void PaintFrame(QPainter& painter, int line) const;

    PanelLook look_;
    PictureCatalogue& catalogue_;
    std::vector<ConsolePicture*> pictures_; // all of them
    std::vector<ConsolePicture*> painted_;  // those the panel paints itself
    std::vector<ConsoleLabel*> labels_;     // labels the panel paints
    std::vector<std::pair<const ConsolePicture*, const ConsoleLabel*>> ties_;
    LabelMeaning meaning_;
    int pressedKey_ = 0;
    qreal scale_ = 1.0;
    QPoint designedTopLeft_;
    bool holding_ = false;
    QRect held_;
    QStringList spokenLines_;
};

int BorderWidth(PanelBorder border);

} // namespace sorvan
