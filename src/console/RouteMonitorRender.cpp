// The route monitor's part of the state renderer: what each lit flag adds to the monitor.
#include "console/RouteMonitorRender.h"

#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

#include <QtGlobal>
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

using PictureMember = PictureTarget RouteMonitorTargets::*;
using LabelMember = LabelTarget RouteMonitorTargets::*;

struct MonitorRow {
    const char* name;
    std::variant<PictureMember, LabelMember> member;
    bool cleared; // hidden at the start of every frame; a label keeps its caption
};

// Every picture and label of the monitor that a frame may change, by control name and member.
#define SORVAN_MONITOR(member, cleared)                                                                      \
    MonitorRow {                                                                                             \
#member, &RouteMonitorTargets::member, cleared                                                       \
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
// once when no member appears twice (checked when the targets are named).
static_assert(sizeof(PictureTarget) == sizeof(LabelTarget));
static_assert(std::size(MonitorRows) * sizeof(PictureTarget) == sizeof(RouteMonitorTargets));

} // namespace

RouteMonitorTargets NameRouteMonitorTargets(TargetNames& names) {
    RouteMonitorTargets m;
    std::vector<std::variant<PictureMember, LabelMember>> members;
    for (const MonitorRow& row : MonitorRows) {
        if (std::find(members.begin(), members.end(), row.member) != members.end())
            qFatal("RouteMonitorRender: %s is named twice in the route monitor table", row.name);
        members.push_back(row.member);
        if (const auto* picture = std::get_if<PictureMember>(&row.member))
            m.*(*picture) = names.Picture(row.name);
        else
            m.*std::get<LabelMember>(row.member) = names.Label(row.name);
    }
    return m;
}

void ClearRouteMonitor(const RouteMonitorTargets& m, StateView& view) {
    for (const MonitorRow& row : MonitorRows) {
        if (!row.cleared)
            continue;
        if (const auto* picture = std::get_if<PictureMember>(&row.member))
            view.Show(m.*(*picture), false);
        else
            view.ShowLabel(m.*std::get<LabelMember>(row.member), false); // keeps its caption
    }
}

void RenderRouteMonitor(const TStateImage& image, int student, int partner, const RouteMonitorTargets& m,
                        StateView& view) {

    // Groups. The media row is crossed: the group the teacher addresses is not the one hearing the media.
    if (On(image, GroupG1)) {
        view.Show(m.ik_Group1, true);
        view.ShowLabel(m.Lab_G1, true);
        view.Show(m.ik_Group2_Media, true);
        view.ShowLabel(m.Lab_G2_Media, true);
    }
    if (On(image, GroupG2)) {
        view.Show(m.ik_Group2, true);
        view.ShowLabel(m.Lab_G2, true);
        view.Show(m.ik_Group1_Media, true);
        view.ShowLabel(m.Lab_G1_Media, true);
    }
    if (On(image, GroupAll)) {
        view.Show(m.ik_Group1, true);
        view.Show(m.ik_Group2, true);
        view.ShowLabel(m.Label_All, true);
        view.Show(m.ik_Group2_Media, true);
        view.Show(m.ik_Group1_Media, true);
        view.ShowLabel(m.Lab_All_Media, true);
    }

    // The teacher speaks to the groups.
    if (On(image, Mic) && (On(image, GroupG1) || On(image, GroupG2) || On(image, GroupAll))) {
        view.Show(m.Arow_onlyspeek_Teacher, true);
        view.Show(m.ik_Teatcher_Mic, true);
        view.Show(m.ik_Teacher, true);
    }

    // A student, or a pair, with the teacher.
    if (student != 0 && partner != 0) {
        // A one-digit number stands under the middle of its picture, as a two-digit one does.
        view.MoveLabel(m.Number_Student_for_speek_Teacher, student <= 9 ? 26 : 22);
        view.MoveLabel(m.Number_Student_for_speek_Rec, student <= 9 ? 18 : 12);
        view.MoveLabel(m.Number_2zpary_Student_for_speek_Teacher, partner <= 9 ? 90 : 86);
        view.MoveLabel(m.Number_2_zpary_Student_for_speek_Rec, partner <= 9 ? 78 : 72);
        view.Show(m.ik_Teatcher_sluchawki, true);
        if (NonZero(image, PairMode)) {
            view.Show(m.Uczen_1_z_pary_rozmowy_z_teacher, true);
            view.ShowLabel(m.Number_Student_for_speek_Teacher, true, student);
            view.Show(m.Uczen_2_z_pary_rozmowy_z_teacher, true);
            view.ShowLabel(m.Number_2zpary_Student_for_speek_Teacher, true, partner);
            view.Show(m.Arow_pary_Teatcher, true);
            view.Show(m.Uczen_1_z_pary_rec, true);
            view.ShowLabel(m.Number_Student_for_speek_Rec, true, student);
            view.Show(m.Uczen_2_z_pary_rec, true);
            view.ShowLabel(m.Number_2_zpary_Student_for_speek_Rec, true, partner);
            view.Show(m.Arow_pary_Media, true);
        } else {
            view.Show(m.Uczen_1_z_pary_rozmowy_z_teacher, true);
            view.ShowLabel(m.Number_Student_for_speek_Teacher, true, student);
            view.Show(m.Uczen_1_z_pary_rec, true);
            view.ShowLabel(m.Number_Student_for_speek_Rec, true, student);
        }
        if (NonZero(image, Mic)) {
            // Teacher and student speak with each other, and the teacher is recorded too.
            view.Show(m.Arow_speek_and_slucha_Teacher, true);
            view.Show(m.ik_Teatcher_Mic_konv, true);
            view.Show(m.ik_Teacher_konw, true);
            view.Show(m.ik_Teatcher_Media_Rec, true);
        } else {
            view.Show(m.Arow_onlyslucha_Teacher, true);
            view.Show(m.ik_Teacher_konw, true);
        }
    }

    // A conversation with a student takes the place of speaking to the groups; the groups stay.
    if (On(image, Mic) && AnyStudentOn(image)) {
        view.Show(m.Arow_onlyspeek_Teacher, false);
        view.Show(m.ik_Teacher, false);
        view.Show(m.ik_Teatcher_Mic, false);
    }

    // Playing sources. They share one place; by drawing order tape lies above CD above TV above PC.
    if (On(image, PlayTape1)) {
        view.Show(m.ik_Media_Play_Tape, true);
        view.ShowLabel(m.Lab_Media_Play_Tape_Nr, true, 1);
    }
    if (On(image, PlayTape2)) {
        view.Show(m.ik_Media_Play_Tape, true);
        view.ShowLabel(m.Lab_Media_Play_Tape_Nr, true, 2);
    }
    if (On(image, PlayCd))
        view.Show(m.ik_Media_Play_CD, true);
    if (On(image, PlayTv))
        view.Show(m.ik_Media_Play_TV, true);
    if (On(image, PlayPc))
        view.Show(m.ik_Media_Play_PC, true);

    // The teacher listening to the media takes the place of the "Media" and "Play" labels.
    const bool listening = On(image, Listen);
    if (listening) {
        view.Show(m.ik_Teatcher_Media_Play, true);
        view.Show(m.Ik_Podsl_Teacher, true);
    }
    view.ShowLabel(m.Lab_Media1, !listening);
    view.ShowLabel(m.Lab_Media_Play, !listening);

    // Recording targets.
    if (On(image, RecTape1)) {
        view.Show(m.ik_Media_Rec_Tape, true);
        view.ShowLabel(m.Lab_Media_Rec_Tape_Nr, true, 1);
    }
    if (On(image, RecTape2)) {
        view.Show(m.ik_Media_Rec_Tape, true);
        view.ShowLabel(m.Lab_Media_Rec_Tape_Nr, true, 2);
    }
    if (On(image, RecPc))
        view.Show(m.ik_Media_Rec_PC, true);

    if (On(image, RecordingOn))
        view.Show(m.Arow_Rec_Media, true);
    if (On(image, PlayingOn))
        view.Show(m.Arow_Play_Media, true);
}

} // namespace sorvan
