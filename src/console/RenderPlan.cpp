/*
 * Builds the table that tells, for each state flag, which pictures and label it drives. The
 * students' steps are filled first, then the lamps' from a fixed table, and last the route
 * monitor's targets. All of them draw their indices from the plan's one TargetNames, so an index
 * has meaning only together with that plan's name lists. A flag that neither pass names keeps the
 * kind None.
 */
#include "console/RenderPlan.h"

#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <string>

namespace sorvan {

namespace {

struct LampRow {
    int flag;
    const char* on;
    const char* off;
    const char* label; // navy while on, or nullptr
};

// Every lamp but the students', by flag.
constexpr LampRow Lamps[] = {
    {StateFlag::GroupG1, "G1_ON", "G1_OFF", "G1_Lab"},
    {StateFlag::GroupAll, "G_all_ON", "G_all_OFF", "Lab_All"},
    {StateFlag::Beep, "Beep", "NoBeep", nullptr},
    {StateFlag::GroupG2, "G2_ON", "G2_OFF", "G2_Lab"},
    {StateFlag::PairMode, "Paryon", "Paryoff", nullptr},
    {StateFlag::Listen, "Play_Podsluch_Media_Activ", "Play_Podsluch_Media_NoActiv", nullptr},
    {StateFlag::Mic, "Microfon_on", "Microfon_off", nullptr},
    {StateFlag::PlayingOn, "Play_ik_ON", "Play_ik_OFF", nullptr},
    {StateFlag::RecordingOn, "Rec_Ik_ON", "Rec_ik_OFF", nullptr},
    {StateFlag::RecTape1, "RECTape1_Acriv", "RECTape1_NoAcriv", nullptr},
    {StateFlag::PlayPc, "Play_PC_Activ", "Play_PC_NoActiv", nullptr},
    {StateFlag::PlayTv, "Play_TV_Activ", "Play_TV_NoActiv", nullptr},
    {StateFlag::RecPc, "Rec_PC_Activ", "Rec_PC_NoActiv", nullptr},
    {StateFlag::PlayCd, "Play_CD_Activ", "Play_CD_NoActiv", nullptr},
    {StateFlag::RecTape2, "RECTape2_Acriv", "RECTape2_NoAcriv", nullptr},
    {StateFlag::PlayTape2, "Play_Tape2_Activ", "Play_Tape2_NoActiv", nullptr},
    {StateFlag::PlayTape1, "Play_Tape1_Activ", "Play_Tape1_NoActiv", nullptr},
};

// Joins a control name around the student's number: "U", 6 and "Icoact" give "U6Icoact".
std::string Name(const char* prefix, int student, const char* suffix) {
    return prefix + std::to_string(student) + suffix;
}

} // namespace

RenderPlan MakeRenderPlan() {
    using Kind = FlagStep::Kind;
    RenderPlan plan;
    TargetNames& names = plan.names;
    // Sized for all flags up front, so the steps below are filled in place by flag number and no
    // reference to one is invalidated.
    plan.flagSteps.assign(StateFlagCount, FlagStep{});
    for (int s = 1; s <= StudentCount; ++s) {
        FlagStep& step = plan.flagSteps[std::size_t(StudentFlag(s))];
        step.kind = s % 2 ? Kind::OddStudent : Kind::EvenStudent;
        step.student = s;
        step.on = names.Picture(Name("U", s, "Icoact"));
        step.off = names.Picture(Name("U", s, "Iconoact"));
        step.label = names.Label(Name("S", s, ""));
        if (s % 2 == 0) {
            // Packs the even students into consecutive slots: student 2 goes to 0, student 6 to 2,
            // student 24 to 11.
            const std::size_t i = std::size_t(s / 2 - 1);
            plan.evenActive[i] = step.on;
            plan.evenIdle[i] = step.off;
            plan.partnerActive[i] = names.Picture(Name("U", s, "para_activ"));
            plan.partnerIdle[i] = names.Picture(Name("U", s, "para_noactiv"));
        }
    }
    for (const LampRow& lamp : Lamps) {
        FlagStep& step = plan.flagSteps[std::size_t(lamp.flag)];
        step.kind = Kind::Lamp;
        step.on = names.Picture(lamp.on);
        step.off = names.Picture(lamp.off);
        // A std::string cannot be made from nullptr; without a label the target keeps its index of
        // -1, which Valid() reports as none.
        if (lamp.label)
            step.label = names.Label(lamp.label);
    }
    // Appends to the same name lists, so the monitor's indices continue after those of the
    // students and lamps.
    plan.monitor = NameRouteMonitorTargets(names);
    return plan;
}

} // namespace sorvan
