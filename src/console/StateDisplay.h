// The console showing a state image: the render plan resolved onto the window's widgets, the pure state
// renderer, and the commit that changes only what differs, once.
#pragma once

#include "console/RenderPlan.h"
#include "console/StateRenderer.h"
#include "console/TargetWidgets.h"
#include "console/ViewCommitter.h"
#include "protocol/StatusFrame.h"

namespace sorvan {

class ConsoleControls;
class DesignedPlaces;

class StateDisplay {
public:
    StateDisplay(const ConsoleControls& controls, DesignedPlaces& places);
    StateDisplay(const StateDisplay&) = delete;
    StateDisplay& operator=(const StateDisplay&) = delete;

    // Draws a whole state image; what changed is then painted once, together.
    void Show(const TStateImage& image);
    const RenderPlan& Plan() const { return plan_; }
    const TargetWidgets& Widgets() const { return widgets_; }

private:
    const RenderPlan plan_;
    const TargetWidgets widgets_;
    StateRenderer renderer_;
    ViewCommitter committer_;
};

} // namespace sorvan
