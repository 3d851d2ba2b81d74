// What each flag of the state image drives, named once from the control tables: the state renderer's
// resolved targets.
#pragma once

#include "console/RenderTarget.h"
#include "console/RouteMonitorRender.h"

#include <array>
#include <vector>

namespace sorvan {

// What one flag of the state image drives.
struct FlagStep {
    enum class Kind { None, OddStudent, EvenStudent, Lamp };
    Kind kind = Kind::None;
    int student = 0;  // students only
    PictureTarget on; // lamps and students
    PictureTarget off;
    LabelTarget label; // navy while the flag is on; none for most lamps
};

struct RenderPlan {
    TargetNames names;
    std::vector<FlagStep> flagSteps; // one a flag
    // The pictures of the even students 2, 4, ... 24: ordinary ones, and the partner ones of pair mode.
    std::array<PictureTarget, 12> evenActive;
    std::array<PictureTarget, 12> evenIdle;
    std::array<PictureTarget, 12> partnerActive;
    std::array<PictureTarget, 12> partnerIdle;
    RouteMonitorTargets monitor;
};

// The plan for the console's controls.
RenderPlan MakeRenderPlan();

} // namespace sorvan
