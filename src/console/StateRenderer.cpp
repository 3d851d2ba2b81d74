/*
 * Turns a state image into a view in one pass over the flags. Each flag sets its lamp pictures and
 * label colour, and a lit one also adds to the route monitor. Later writes override earlier ones,
 * so the order of steps decides the result.
 */
#include "console/StateRenderer.h"

#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

namespace sorvan {

namespace {

// A flag is on only when it holds exactly 1.
bool FlagOn(const TStateImage& image, int flag) {
    return image[std::size_t(flag)] == 1;
}

} // namespace

const StateView& StateRenderer::Render(const TStateImage& image) {
    using Kind = FlagStep::Kind;
    view_.Reset(plan_.names.Pictures().size(), plan_.names.Labels().size());
    // Must come before the loop: lit flags show again what this hides, and an indicator no flag
    // asks for ends hidden.
    ClearRouteMonitor(plan_.monitor, view_);
    for (int flag = 0; flag < int(StateFlagCount); ++flag) {
        const FlagStep& step = plan_.flagSteps[std::size_t(flag)];
        if (step.kind == Kind::None)
            continue; // flags 7, 23, 30, 31, 33, 36, 39 show nothing
        const bool on = FlagOn(image, flag);
        if (step.kind == Kind::EvenStudent) {
            RenderEvenStudent(step.student, on, image);
        } else {
            view_.Show(step.on, on);
            view_.Show(step.off, !on);
        }
        if (step.label.Valid())
            view_.SetActive(step.label, on);
        if (on) {
            const int partner = step.student ? PairPartner(step.student) : 0;
            RenderRouteMonitor(image, step.student, partner, plan_.monitor, view_);
        }
    }
    return view_;
}

// The pictures of one even student: partner pictures in pair mode, ordinary ones otherwise.
void StateRenderer::RenderEvenStudent(int student, bool active, const TStateImage& image) {
    // Any nonzero value selects pair mode here, unlike FlagOn, which wants exactly 1.
    const bool pairMode = image[StateFlag::PairMode] != 0;
    // The kind that pair mode does not select is hidden for every even student.
    const auto& hiddenActive = pairMode ? plan_.evenActive : plan_.partnerActive;
    const auto& hiddenIdle = pairMode ? plan_.evenIdle : plan_.partnerIdle;
    // Hides the whole unselected set, so a change of mode leaves none of its pictures behind.
    for (std::size_t i = 0; i < hiddenActive.size(); ++i) {
        view_.Show(hiddenActive[i], false);
        view_.Show(hiddenIdle[i], false);
    }
    if (student < 2 || student > StudentCount || student % 2 != 0)
        return;
    // Student 2 has index 0 and student 6 index 2; the check above keeps odd and out-of-range
    // numbers away.
    const std::size_t i = std::size_t(student / 2 - 1);
    if (pairMode) {
        view_.Show(plan_.partnerActive[i], active);
        view_.Show(plan_.partnerIdle[i], !active);
    } else {
        view_.Show(plan_.evenActive[i], active);
        view_.Show(plan_.evenIdle[i], !active);
    }
}

// Returns a copy, because the view Render refers to dies with the local renderer.
StateView RenderState(const TStateImage& image, const RenderPlan& plan) {
    StateRenderer renderer(plan);
    return renderer.Render(image);
}

} // namespace sorvan
