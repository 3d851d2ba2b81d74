// The route monitor: who is connected to whom, drawn from the state image.
#include "console/RenderTargets.h"
#include "console/TProgram.h"
#include "protocol/KeyTable.h"
#include "protocol/StateFlags.h"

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

} // namespace

void TProgram::ResolveRouteMonitor() {
    monitor_ = std::make_unique<RouteMonitorControls>();
    RouteMonitorControls& m = *monitor_;
    m.Uczen_1_z_pary_rozmowy_z_teacher = Need("Uczen_1_z_pary_rozmowy_z_teacher");
    m.Uczen_2_z_pary_rozmowy_z_teacher = Need("Uczen_2_z_pary_rozmowy_z_teacher");
    m.Arow_pary_Teatcher = Need("Arow_pary_Teatcher");
    m.Arow_speek_and_slucha_Teacher = Need("Arow_speek_and_slucha_Teacher");
    m.Arow_onlyspeek_Teacher = Need("Arow_onlyspeek_Teacher");
    m.Arow_onlyslucha_Teacher = Need("Arow_onlyslucha_Teacher");
    m.ik_Group1 = Need("ik_Group1");
    m.ik_Group2 = Need("ik_Group2");
    m.Lab_G1 = NeedLabel("Lab_G1");
    m.Label_All = NeedLabel("Label_All");
    m.Lab_G2 = NeedLabel("Lab_G2");
    m.ik_Teatcher_sluchawki = Need("ik_Teatcher_sluchawki");
    m.ik_Teatcher_Mic = Need("ik_Teatcher_Mic");
    m.ik_Teatcher_Mic_konv = Need("ik_Teatcher_Mic_konv");
    m.ik_Teacher_konw = Need("ik_Teacher_konw");
    m.ik_Teacher = Need("ik_Teacher");
    m.ik_Teatcher_Media_Play = Need("ik_Teatcher_Media_Play");
    m.Ik_Podsl_Teacher = Need("Ik_Podsl_Teacher");
    m.Number_Student_for_speek_Teacher = NeedLabel("Number_Student_for_speek_Teacher");
    m.Number_2zpary_Student_for_speek_Teacher = NeedLabel("Number_2zpary_Student_for_speek_Teacher");
    m.ik_Teatcher_Media_Rec = Need("ik_Teatcher_Media_Rec");
    m.ik_Group1_Media = Need("ik_Group1_Media");
    m.ik_Group2_Media = Need("ik_Group2_Media");
    m.Lab_G1_Media = NeedLabel("Lab_G1_Media");
    m.Lab_All_Media = NeedLabel("Lab_All_Media");
    m.Lab_G2_Media = NeedLabel("Lab_G2_Media");
    m.Uczen_1_z_pary_rec = Need("Uczen_1_z_pary_rec");
    m.Uczen_2_z_pary_rec = Need("Uczen_2_z_pary_rec");
    m.Arow_pary_Media = Need("Arow_pary_Media");
    m.Number_Student_for_speek_Rec = NeedLabel("Number_Student_for_speek_Rec");
    m.Number_2_zpary_Student_for_speek_Rec = NeedLabel("Number_2_zpary_Student_for_speek_Rec");
    m.Arow_Rec_Media = Need("Arow_Rec_Media");
    m.Arow_Play_Media = Need("Arow_Play_Media");
    m.ik_Media_Rec_PC = Need("ik_Media_Rec_PC");
    m.ik_Media_Rec_Tape = Need("ik_Media_Rec_Tape");
    m.Lab_Media_Rec_Tape_Nr = NeedLabel("Lab_Media_Rec_Tape_Nr");
    m.ik_Media_Play_PC = Need("ik_Media_Play_PC");
    m.ik_Media_Play_TV = Need("ik_Media_Play_TV");
    m.ik_Media_Play_CD = Need("ik_Media_Play_CD");
    m.ik_Media_Play_Tape = Need("ik_Media_Play_Tape");
    m.Lab_Media_Play_Tape_Nr = NeedLabel("Lab_Media_Play_Tape_Nr");
    m.Lab_Media1 = NeedLabel("Lab_Media1");
    m.Lab_Media_Play = NeedLabel("Lab_Media_Play");

    // Every indicator; "Media" and "Play" are not among them and keep their last visibility.
    const auto picture = [](QWidget* w) { return RouteMonitorControls::Cleared{w, nullptr}; };
    const auto label = [](ConsoleLabel* l) { return RouteMonitorControls::Cleared{l, l}; };
    m.cleared = {
        picture(m.Uczen_1_z_pary_rozmowy_z_teacher),
        picture(m.Uczen_2_z_pary_rozmowy_z_teacher),
        picture(m.Arow_pary_Teatcher),
        picture(m.Arow_speek_and_slucha_Teacher),
        picture(m.Arow_onlyspeek_Teacher),
        picture(m.ik_Group1),
        picture(m.ik_Group2),
        label(m.Lab_G1),
        label(m.Label_All),
        label(m.Lab_G2),
        picture(m.Arow_onlyslucha_Teacher),
        picture(m.ik_Teatcher_sluchawki),
        picture(m.ik_Teatcher_Mic),
        picture(m.ik_Teatcher_Mic_konv),
        picture(m.ik_Teacher_konw),
        picture(m.ik_Teacher),
        picture(m.ik_Teatcher_Media_Play),
        picture(m.Ik_Podsl_Teacher),
        label(m.Number_Student_for_speek_Teacher),
        label(m.Number_2zpary_Student_for_speek_Teacher),
        picture(m.ik_Teatcher_Media_Rec),
        picture(m.ik_Group1_Media),
        picture(m.ik_Group2_Media),
        label(m.Lab_G1_Media),
        label(m.Lab_All_Media),
        label(m.Lab_G2_Media),
        picture(m.Uczen_1_z_pary_rec),
        picture(m.Uczen_2_z_pary_rec),
        picture(m.Arow_pary_Media),
        label(m.Number_Student_for_speek_Rec),
        label(m.Number_2_zpary_Student_for_speek_Rec),
        picture(m.Arow_Rec_Media),
        picture(m.Arow_Play_Media),
        picture(m.ik_Media_Rec_PC),
        picture(m.ik_Media_Rec_Tape),
        label(m.Lab_Media_Rec_Tape_Nr),
        picture(m.ik_Media_Play_PC),
        picture(m.ik_Media_Play_TV),
        picture(m.ik_Media_Play_CD),
        picture(m.ik_Media_Play_Tape),
        label(m.Lab_Media_Play_Tape_Nr),
    };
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
        SetLabelLeft(m.Number_Student_for_speek_Teacher, student <= 9 ? 26 : 22);
        SetLabelLeft(m.Number_Student_for_speek_Rec, student <= 9 ? 18 : 12);
        SetLabelLeft(m.Number_2zpary_Student_for_speek_Teacher, partner <= 9 ? 90 : 86);
        SetLabelLeft(m.Number_2_zpary_Student_for_speek_Rec, partner <= 9 ? 78 : 72);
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
