// Puts a frame's view on the console's widgets at once. Nothing is painted while the view is applied: only
// the places and labels whose look differs from the last frame are marked, and the window paints them
// together, once, when the event loop next runs, so the screen never shows half a frame. A frame hides
// every route monitor indicator and then shows those that stay, so an indicator is mostly shown by one
// frame and the next: a widget is touched only when its end state differs.
#pragma once

#include "console/StateView.h"

#include <vector>

namespace sorvan {

class ConsolePanel;
class DesignedPlaces;
class TargetWidgets;
struct ConsolePicture;
struct PicturePlace;

class ViewCommitter {
public:
    ViewCommitter(const TargetWidgets& widgets, const std::vector<ConsolePanel*>& panels,
                  DesignedPlaces& places)
        : widgets_(widgets), panels_(panels), places_(places) {}

    void Commit(const StateView& view);

    // Shows or hides one picture at once; its place is marked for painting when what is drawn there
    // changes.
    static void ShowPictureNow(ConsolePicture& picture, bool shown);

private:
    void SetPictureShown(ConsolePicture& picture, bool shown);
    void CommitPictures();

    const TargetWidgets& widgets_;
    const std::vector<ConsolePanel*>& panels_;
    DesignedPlaces& places_;
    std::vector<PicturePlace*> changedPlaces_; // kept between frames only so that a frame allocates nothing
};

} // namespace sorvan
