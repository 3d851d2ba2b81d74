// Pictures of a panel that lie above some of the panel's labels or keys. A panel paints its pictures below
// all of its child widgets; where the tables put a picture above a sibling widget that it overlaps, the
// pictures from there on are painted by a layer: a transparent child of the panel, stacked above the widgets
// created before it, that takes no mouse input.
#pragma once

#include <QWidget>
#include <vector>

namespace sorvan {

struct ConsolePicture;
class PictureCatalogue;

class PictureLayer : public QWidget {
    Q_OBJECT
public:
    PictureLayer(PictureCatalogue& catalogue, QWidget* panel);

    // Adds a picture above those already here; the layer grows to cover it.
    void AddPicture(ConsolePicture& picture);
    // Covers its pictures again, after the panel's scale changed.
    void Relayout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureCatalogue& catalogue_;
    std::vector<ConsolePicture*> pictures_;
};

} // namespace sorvan
