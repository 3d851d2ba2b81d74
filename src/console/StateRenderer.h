// The state renderer: a state image in, the console's view out. It reads nothing but the image and the
// plan, so the same image always gives the same view; the window then puts the view on screen
// (ViewCommitter).
#pragma once

#include "console/RenderPlan.h"
#include "console/StateView.h"
#include "protocol/StatusFrame.h"

namespace sorvan {

class StateRenderer {
public:
    explicit StateRenderer(const RenderPlan& plan) : plan_(plan) {}

    // Every lamp picture and label colour of the console, then the route monitor. The view is the
    // renderer's own and is made afresh by the next call.
    const StateView& Render(const TStateImage& image);

private:
    void RenderEvenStudent(int student, bool active, const TStateImage& image);

    const RenderPlan& plan_;
    StateView view_; // kept between frames only so that a frame allocates nothing
};

// The view of one image, for tests and tools.
StateView RenderState(const TStateImage& image, const RenderPlan& plan);

} // namespace sorvan
