// The route monitor: who is connected to whom, drawn from the state image.
#include "console/RenderTargets.h"
#include "console/TProgram.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

namespace sorvan {

namespace {

using namespace StateFlag;

bool On(const TStateImage& image, int flag) {
    return image[std::size_t(flag)] == 1;
}
bool NonZero(const TStateImage& image, int flag) {
    return image[std::size_t(flag)] != 0;
}

bool AnyStudentOn(const TStateImage& image) {
    for (int s = 1; s <= StudentCount; ++s)
        if (On(image, StudentFlag(s)))
            return true;
    return false;
}

using PictureMember = ConsolePicture* RouteMonitorControls::*;
using LabelMember = ConsoleLabel* RouteMonitorControls::*;

struct MonitorRow {
    const char* name;
    std::variant<PictureMember, LabelMember> member;
    bool cleared; // hidden at the start of every frame; a label keeps its caption
};

// Every picture and label of the monitor that a frame may change, by control name and member.
#define SORVAN_MONITOR(member, cleared)                                                                      \
    MonitorRow {                                                                                             \
#member, &RouteMonitorControls::member, cleared                                                      \
    }
const MonitorRow MonitorRows[] = {
    SORVAN_MONITOR(Uczen_1_z_pary_rozmowy_z_teacher, true),
    SORVAN_MONITOR(Uczen_2_z_pary_rozmowy_z_teacher, true),
    SORVAN_MONITOR(Arow_pary_Teatcher, true),
    SORVAN_MONITOR(Arow_speek_and_slucha_Teacher, true),
    SORVAN_MONITOR(Arow_onlyspeek_Teacher, true),
    SORVAN_MONITOR(ik_Group1, true),
    SORVAN_MONITOR(ik_Group2, true),
    SORVAN_MONITOR(Lab_G1, true),
    SORVAN_MONITOR(Label_All, true),
    SORVAN_MONITOR(Lab_G2, true),
    SORVAN_MONITOR(Arow_onlyslucha_Teacher, true),
    SORVAN_MONITOR(ik_Teatcher_sluchawki, true),
    SORVAN_MONITOR(ik_Teatcher_Mic, true),
    SORVAN_MONITOR(ik_Teatcher_Mic_konv, true),
    SORVAN_MONITOR(ik_Teacher_konw, true),
    SORVAN_MONITOR(ik_Teacher, true),
    SORVAN_MONITOR(ik_Teatcher_Media_Play, true),
    SORVAN_MONITOR(Ik_Podsl_Teacher, true),
    SORVAN_MONITOR(Number_Student_for_speek_Teacher, true),
    SORVAN_MONITOR(Number_2zpary_Student_for_speek_Teacher, true),
    SORVAN_MONITOR(ik_Teatcher_Media_Rec, true),
    SORVAN_MONITOR(ik_Group1_Media, true),
    SORVAN_MONITOR(ik_Group2_Media, true),
    SORVAN_MONITOR(Lab_G1_Media, true),
    SORVAN_MONITOR(Lab_All_Media, true),
    SORVAN_MONITOR(Lab_G2_Media, true),
    SORVAN_MONITOR(Uczen_1_z_pary_rec, true),
    SORVAN_MONITOR(Uczen_2_z_pary_rec, true),
    SORVAN_MONITOR(Arow_pary_Media, true),
    SORVAN_MONITOR(Number_Student_for_speek_Rec, true),
    SORVAN_MONITOR(Number_2_zpary_Student_for_speek_Rec, true),
    SORVAN_MONITOR(Arow_Rec_Media, true),
    SORVAN_MONITOR(Arow_Play_Media, true),
    SORVAN_MONITOR(ik_Media_Rec_PC, true),
    SORVAN_MONITOR(ik_Media_Rec_Tape, true),
    SORVAN_MONITOR(Lab_Media_Rec_Tape_Nr, true),
    SORVAN_MONITOR(ik_Media_Play_PC, true),
    SORVAN_MONITOR(ik_Media_Play_TV, true),
    SORVAN_MONITOR(ik_Media_Play_CD, true),
    SORVAN_MONITOR(ik_Media_Play_Tape, true),
    SORVAN_MONITOR(Lab_Media_Play_Tape_Nr, true),
    // "Media" and "Play" are set both ways by the listening flag only, and keep their last visibility.
    SORVAN_MONITOR(Lab_Media1, false),
    SORVAN_MONITOR(Lab_Media_Play, false),
};
#undef SORVAN_MONITOR

// The members are all pointers of one size, so a table as long as the structure is wide names each member
// once when no member appears twice (checked when the window is built).
static_assert(sizeof(ConsolePicture*) == sizeof(ConsoleLabel*));
static_assert(std::size(MonitorRows) * sizeof(ConsolePicture*) == sizeof(RouteMonitorControls));

} // namespace

void TProgram::ResolveRouteMonitor() {
    monitor_ = std::make_unique<RouteMonitorControls>();
    RouteMonitorControls& m = *monitor_;
    std::vector<std::variant<PictureMember, LabelMember>> members;
    for (const MonitorRow& row : MonitorRows) {
        if (std::find(members.begin(), members.end(), row.member) != members.end())
            qFatal("TProgram: %s is named twice in the route monitor table", row.name);
        members.push_back(row.member);
        if (const auto* picture = std::get_if<PictureMember>(&row.member))
            m.** picture = NeedPicture(row.name);
        else
            m.*std::get<LabelMember>(row.member) = NeedLabel(row.name);
    }
}

void TProgram::ClearRouteMonitor() {
    RouteMonitorControls& m = *monitor_;
    for (const MonitorRow& row : MonitorRows) {
        if (!row.cleared)
            continue;
        if (const auto* picture = std::get_if<PictureMember>(&row.member))
            SetShown(m.**picture, 0);
        else
            ShowNumberLabel(m.*std::get<LabelMember>(row.member), 0, 0); // keeps its caption
    }
}

void TProgram::RenderRouteMonitor(int student, int partner, const TStateImage& image) {
    const RouteMonitorControls& m = *monitor_;

    // Groups. The media row is crossed: the group the teacher addresses is not the one hearing the media.
    if (On(image, GroupG1)) {
        SetShown(m.ik_Group1, 1);
        ShowNumberLabel(m.Lab_G1, 0, 1);
        SetShown(m.ik_Group2_Media, 1);
        ShowNumberLabel(m.Lab_G2_Media, 0, 1);
    }
    if (On(image, GroupG2)) {
        SetShown(m.ik_Group2, 1);
        ShowNumberLabel(m.Lab_G2, 0, 1);
        SetShown(m.ik_Group1_Media, 1);
        ShowNumberLabel(m.Lab_G1_Media, 0, 1);
    }
    if (On(image, GroupAll)) {
        SetShown(m.ik_Group1, 1);
        SetShown(m.ik_Group2, 1);
        ShowNumberLabel(m.Label_All, 0, 1);
        SetShown(m.ik_Group2_Media, 1);
        SetShown(m.ik_Group1_Media, 1);
        ShowNumberLabel(m.Lab_All_Media, 0, 1);
    }

    // The teacher speaks to the groups.
    if (On(image, Mic) && (On(image, GroupG1) || On(image, GroupG2) || On(image, GroupAll))) {
        SetShown(m.Arow_onlyspeek_Teacher, 1);
        SetShown(m.ik_Teatcher_Mic, 1);
        SetShown(m.ik_Teacher, 1);
    }

    // A student, or a pair, with the teacher.
    if (student != 0 && partner != 0) {
        // A one-digit number stands under the middle of its picture, as a two-digit one does.
        MoveLabelLeft(m.Number_Student_for_speek_Teacher, student <= 9 ? 26 : 22);
        MoveLabelLeft(m.Number_Student_for_speek_Rec, student <= 9 ? 18 : 12);
        MoveLabelLeft(m.Number_2zpary_Student_for_speek_Teacher, partner <= 9 ? 90 : 86);
        MoveLabelLeft(m.Number_2_zpary_Student_for_speek_Rec, partner <= 9 ? 78 : 72);
        SetShown(m.ik_Teatcher_sluchawki, 1);
        if (NonZero(image, PairMode)) {
            SetShown(m.Uczen_1_z_pary_rozmowy_z_teacher, 1);
            ShowNumberLabel(m.Number_Student_for_speek_Teacher, student, 1);
            SetShown(m.Uczen_2_z_pary_rozmowy_z_teacher, 1);
            ShowNumberLabel(m.Number_2zpary_Student_for_speek_Teacher, partner, 1);
            SetShown(m.Arow_pary_Teatcher, 1);
            SetShown(m.Uczen_1_z_pary_rec, 1);
            ShowNumberLabel(m.Number_Student_for_speek_Rec, student, 1);
            SetShown(m.Uczen_2_z_pary_rec, 1);
            ShowNumberLabel(m.Number_2_zpary_Student_for_speek_Rec, partner, 1);
            SetShown(m.Arow_pary_Media, 1);
        } else {
            SetShown(m.Uczen_1_z_pary_rozmowy_z_teacher, 1);
            ShowNumberLabel(m.Number_Student_for_speek_Teacher, student, 1);
            SetShown(m.Uczen_1_z_pary_rec, 1);
            ShowNumberLabel(m.Number_Student_for_speek_Rec, student, 1);
        }
        if (NonZero(image, Mic)) {
            // Teacher and student speak with each other, and the teacher is recorded too.
            SetShown(m.Arow_speek_and_slucha_Teacher, 1);
            SetShown(m.ik_Teatcher_Mic_konv, 1);
            SetShown(m.ik_Teacher_konw, 1);
            SetShown(m.ik_Teatcher_Media_Rec, 1);
        } else {
            SetShown(m.Arow_onlyslucha_Teacher, 1);
            SetShown(m.ik_Teacher_konw, 1);
        }
    }

    // A conversation with a student takes the place of speaking to the groups; the groups stay.
    if (On(image, Mic) && AnyStudentOn(image)) {
        SetShown(m.Arow_onlyspeek_Teacher, 0);
        SetShown(m.ik_Teacher, 0);
        SetShown(m.ik_Teatcher_Mic, 0);
    }

    // Playing sources. They share one place; by drawing order tape lies above CD above TV above PC.
    if (On(image, PlayTape1)) {
        SetShown(m.ik_Media_Play_Tape, 1);
        ShowNumberLabel(m.Lab_Media_Play_Tape_Nr, 1, 1);
    }
    if (On(image, PlayTape2)) {
        SetShown(m.ik_Media_Play_Tape, 1);
        ShowNumberLabel(m.Lab_Media_Play_Tape_Nr, 2, 1);
    }
    if (On(image, PlayCd))
        SetShown(m.ik_Media_Play_CD, 1);
    if (On(image, PlayTv))
        SetShown(m.ik_Media_Play_TV, 1);
    if (On(image, PlayPc))
        SetShown(m.ik_Media_Play_PC, 1);

    // The teacher listening to the media takes the place of the "Media" and "Play" labels.
    const bool listening = On(image, Listen);
    if (listening) {
        SetShown(m.ik_Teatcher_Media_Play, 1);
        SetShown(m.Ik_Podsl_Teacher, 1);
    }
    SetShown(m.Lab_Media1, !listening);
    SetShown(m.Lab_Media_Play, !listening);

    // Recording targets.
    if (On(image, RecTape1)) {
        SetShown(m.ik_Media_Rec_Tape, 1);
        ShowNumberLabel(m.Lab_Media_Rec_Tape_Nr, 1, 1);
    }
    if (On(image, RecTape2)) {
        SetShown(m.ik_Media_Rec_Tape, 1);
        ShowNumberLabel(m.Lab_Media_Rec_Tape_Nr, 2, 1);
    }
    if (On(image, RecPc))
        SetShown(m.ik_Media_Rec_PC, 1);

    if (On(image, RecordingOn))
        SetShown(m.Arow_Rec_Media, 1);
    if (On(image, PlayingOn))
        SetShown(m.Arow_Play_Media, 1);
}

} // namespace sorvan
