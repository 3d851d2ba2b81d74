// The route monitor's part of the state renderer: who is connected to whom, as a pure function of the image.
#pragma once

#include "console/RenderTarget.h"
#include "console/StateView.h"
#include "protocol/StatusFrame.h"

namespace sorvan {

// The route monitor's pictures and labels, each a member named as its control: far more than a dozen,
// because the monitor's rules read best with the controls' own names, which the tables and the tests use
// too. Each is named once in the table of RouteMonitorRender.cpp, which also says which a frame clears.
struct RouteMonitorTargets {
    PictureTarget Uczen_1_z_pary_rozmowy_z_teacher;
    PictureTarget Uczen_2_z_pary_rozmowy_z_teacher;
    PictureTarget Arow_pary_Teatcher;
    PictureTarget Arow_speek_and_slucha_Teacher;
    PictureTarget Arow_onlyspeek_Teacher;
    PictureTarget Arow_onlyslucha_Teacher;
    PictureTarget ik_Group1;
    PictureTarget ik_Group2;
    LabelTarget Lab_G1;
    LabelTarget Label_All;
    LabelTarget Lab_G2;
    PictureTarget ik_Teatcher_sluchawki;
    PictureTarget ik_Teatcher_Mic;
    PictureTarget ik_Teatcher_Mic_konv;
    PictureTarget ik_Teacher_konw;
    PictureTarget ik_Teacher;
    PictureTarget ik_Teatcher_Media_Play;
    PictureTarget Ik_Podsl_Teacher;
    LabelTarget Number_Student_for_speek_Teacher;
    LabelTarget Number_2zpary_Student_for_speek_Teacher;
    PictureTarget ik_Teatcher_Media_Rec;
    PictureTarget ik_Group1_Media;
    PictureTarget ik_Group2_Media;
    LabelTarget Lab_G1_Media;
    LabelTarget Lab_All_Media;
    LabelTarget Lab_G2_Media;
    PictureTarget Uczen_1_z_pary_rec;
    PictureTarget Uczen_2_z_pary_rec;
    PictureTarget Arow_pary_Media;
    LabelTarget Number_Student_for_speek_Rec;
    LabelTarget Number_2_zpary_Student_for_speek_Rec;
    PictureTarget Arow_Rec_Media;
    PictureTarget Arow_Play_Media;
    PictureTarget ik_Media_Rec_PC;
    PictureTarget ik_Media_Rec_Tape;
    LabelTarget Lab_Media_Rec_Tape_Nr;
    PictureTarget ik_Media_Play_PC;
    PictureTarget ik_Media_Play_TV;
    PictureTarget ik_Media_Play_CD;
    PictureTarget ik_Media_Play_Tape;
    LabelTarget Lab_Media_Play_Tape_Nr;
    LabelTarget Lab_Media1;
    LabelTarget Lab_Media_Play;
};

// Every target of the monitor, named.
RouteMonitorTargets NameRouteMonitorTargets(TargetNames& names);
// Hides what a frame shows only while a flag asks for it; a label keeps its caption.
void ClearRouteMonitor(const RouteMonitorTargets& monitor, StateView& view);
// What one lit flag adds to the monitor; student and partner are 0 for flags other than a student's.
void RenderRouteMonitor(const TStateImage& image, int student, int partner,
                        const RouteMonitorTargets& monitor, StateView& view);

} // namespace sorvan
