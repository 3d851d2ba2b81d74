/*
 * Chains plan, widgets, renderer and committer; their declaration order matters, since later
 * members are built from earlier ones.
 */
#include "console/StateDisplay.h"

#include "console/ConsoleControls.h"

namespace sorvan {

StateDisplay::StateDisplay(const ConsoleControls& controls, DesignedPlaces& places)
    : plan_(MakeRenderPlan()), widgets_(plan_.names, controls), renderer_(plan_),
      committer_(widgets_, controls.Panels(), places) {}

void StateDisplay::Show(const TStateImage& image) {
    committer_.Commit(renderer_.Render(image));
}

} // namespace sorvan
