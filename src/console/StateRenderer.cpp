// Drawing a state image: every lamp picture and label colour of the console, then the route monitor.
#include "console/ConsoleKeyButton.h"
#include "console/ConsolePanel.h"
#include "console/RenderTargets.h"
#include "console/TProgram.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QAccessible>
#include <utility>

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

std::string Name(const char* prefix, int student, const char* suffix) {
    return prefix + std::to_string(student) + suffix;
}

// A flag is on only when it holds exactly 1.
int FlagOn(const TStateImage& image, int flag) {
    return image[std::size_t(flag)] == 1 ? 1 : 0;
}

} // namespace

void TProgram::ResolveRenderTargets() {
    using Kind = FlagStep::Kind;
    flagSteps_.assign(StateFlagCount, FlagStep{});
    for (int s = 1; s <= StudentCount; ++s) {
        FlagStep& step = flagSteps_[std::size_t(StudentFlag(s))];
        step.kind = s % 2 ? Kind::OddStudent : Kind::EvenStudent;
        step.student = s;
        step.on = NeedPicture(Name("U", s, "Icoact").c_str());
        step.off = NeedPicture(Name("U", s, "Iconoact").c_str());
        step.label = NeedLabel(Name("S", s, "").c_str());
        if (s % 2 == 0) {
            const std::size_t i = std::size_t(s / 2 - 1);
            evenActive_[i] = step.on;
            evenIdle_[i] = step.off;
            partnerActive_[i] = NeedPicture(Name("U", s, "para_activ").c_str());
            partnerIdle_[i] = NeedPicture(Name("U", s, "para_noactiv").c_str());
        }
    }
    for (const LampRow& lamp : Lamps) {
        FlagStep& step = flagSteps_[std::size_t(lamp.flag)];
        step.kind = Kind::Lamp;
        step.on = NeedPicture(lamp.on);
        step.off = NeedPicture(lamp.off);
        step.label = lamp.label ? NeedLabel(lamp.label) : nullptr;
    }
    ResolveRouteMonitor();
    for (QWidget* control : std::as_const(controls_))
        if (auto* key = qobject_cast<ConsoleKeyButton*>(control))
            keyLamps_.emplace_back(key, key->Key().lampFlag);
}

void TProgram::RenderState(const TStateImage& image) {
    using Kind = FlagStep::Kind;
    // Nothing is painted while the frame is being set: the changes are collected, and at the end only the
    // places and labels whose look differs from the last frame are marked for painting. The window paints
    // them together, once, when the event loop next runs, so the screen never shows half a frame.
    collecting_ = true;
    for (ConsolePanel* panel : panels_)
        panel->HoldMarks();
    ClearRouteMonitor();

    for (int flag = 0; flag < int(StateFlagCount); ++flag) {
        const FlagStep& step = flagSteps_[std::size_t(flag)];
        if (step.kind == Kind::None)
            continue; // flags 7, 23, 30, 31, 33, 36, 39 show nothing
        const int on = FlagOn(image, flag);
        if (step.kind == Kind::EvenStudent)
            RenderEvenStudent(step.student, on, image);
        else
            ShowOneOf(step.on, step.off, on);
        if (step.label)
            SetLabelActive(step.label, on);
        if (on) {
            const int partner = step.student ? PairPartner(step.student) : 0;
            RenderRouteMonitor(step.student, partner, image);
        }
    }
    collecting_ = false;
    CommitNumbers();
    CommitVisibility();
    CommitPictures();
    for (ConsolePanel* panel : panels_)
        panel->ReleaseMarks();
    // Each key's lamp, for assistive tools.
    for (const auto& [key, flag] : keyLamps_)
        key->SetLampOn(FlagOn(image, flag) == 1);
    // The route monitor's pictures and labels are painted, not widgets: its panel says what they show.
    // Kept current whether a tool listens or not (a few short strings a frame), so that a screen reader
    // started later hears the monitor at once.
    DescribeRouteMonitor();
}

void TProgram::DescribeRouteMonitor() {
    auto* monitor = qobject_cast<ConsolePanel*>(Need("Panel7"));
    monitor->setAccessibleName(NeedLabel("Connect_Monitor")->text());
    monitor->SetSpokenLines(RouteMonitorSentences());
}

void TProgram::RenderEvenStudent(int student, int active, const TStateImage& image) {
    const bool pairMode = image[StateFlag::PairMode] != 0;
    // The kind that pair mode does not select is hidden for every even student.
    const auto& hiddenActive = pairMode ? evenActive_ : partnerActive_;
    const auto& hiddenIdle = pairMode ? evenIdle_ : partnerIdle_;
    for (std::size_t i = 0; i < hiddenActive.size(); ++i) {
        SetShown(hiddenActive[i], 0);
        SetShown(hiddenIdle[i], 0);
    }
    if (student < 2 || student > StudentCount || student % 2 != 0)
        return;
    const std::size_t i = std::size_t(student / 2 - 1);
    const bool on = active == 1;
    if (pairMode) {
        SetShown(partnerActive_[i], on);
        SetShown(partnerIdle_[i], !on);
    } else {
        SetShown(evenActive_[i], on);
        SetShown(evenIdle_[i], !on);
    }
}

} // namespace sorvan
