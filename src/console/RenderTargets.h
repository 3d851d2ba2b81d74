// The pictures and labels that the renderers drive, resolved by name once when the window is built.
#pragma once

#include "console/ConsoleLabel.h"
#include "console/ConsolePicture.h"

namespace sorvan {

// What one flag of the state image drives.
struct FlagStep {
    enum class Kind { None, OddStudent, EvenStudent, Lamp };
    Kind kind = Kind::None;
    int student = 0;              // students only
    ConsolePicture* on = nullptr; // lamps and odd students
    ConsolePicture* off = nullptr;
    ConsoleLabel* label = nullptr; // navy while the flag is on
};

// The route monitor's pictures and labels, by their control names: only pointers, each named once in the
// table of RouteMonitor.cpp, which also says which of them a frame clears.
struct RouteMonitorControls {
    ConsolePicture* Uczen_1_z_pary_rozmowy_z_teacher;
    ConsolePicture* Uczen_2_z_pary_rozmowy_z_teacher;
    ConsolePicture* Arow_pary_Teatcher;
    ConsolePicture* Arow_speek_and_slucha_Teacher;
    ConsolePicture* Arow_onlyspeek_Teacher;
    ConsolePicture* Arow_onlyslucha_Teacher;
    ConsolePicture* ik_Group1;
    ConsolePicture* ik_Group2;
    ConsoleLabel* Lab_G1;
    ConsoleLabel* Label_All;
    ConsoleLabel* Lab_G2;
    ConsolePicture* ik_Teatcher_sluchawki;
    ConsolePicture* ik_Teatcher_Mic;
    ConsolePicture* ik_Teatcher_Mic_konv;
    ConsolePicture* ik_Teacher_konw;
    ConsolePicture* ik_Teacher;
    ConsolePicture* ik_Teatcher_Media_Play;
    ConsolePicture* Ik_Podsl_Teacher;
    ConsoleLabel* Number_Student_for_speek_Teacher;
    ConsoleLabel* Number_2zpary_Student_for_speek_Teacher;
    ConsolePicture* ik_Teatcher_Media_Rec;
    ConsolePicture* ik_Group1_Media;
    ConsolePicture* ik_Group2_Media;
    ConsoleLabel* Lab_G1_Media;
    ConsoleLabel* Lab_All_Media;
    ConsoleLabel* Lab_G2_Media;
    ConsolePicture* Uczen_1_z_pary_rec;
    ConsolePicture* Uczen_2_z_pary_rec;
    ConsolePicture* Arow_pary_Media;
    ConsoleLabel* Number_Student_for_speek_Rec;
    ConsoleLabel* Number_2_zpary_Student_for_speek_Rec;
    ConsolePicture* Arow_Rec_Media;
    ConsolePicture* Arow_Play_Media;
    ConsolePicture* ik_Media_Rec_PC;
    ConsolePicture* ik_Media_Rec_Tape;
    ConsoleLabel* Lab_Media_Rec_Tape_Nr;
    ConsolePicture* ik_Media_Play_PC;
    ConsolePicture* ik_Media_Play_TV;
    ConsolePicture* ik_Media_Play_CD;
    ConsolePicture* ik_Media_Play_Tape;
    ConsoleLabel* Lab_Media_Play_Tape_Nr;
    ConsoleLabel* Lab_Media1;
    ConsoleLabel* Lab_Media_Play;
};

} // namespace sorvan
