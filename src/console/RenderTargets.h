// The controls that the renderers drive, resolved by name once when the window is built.
#pragma once

#include "console/ConsoleLabel.h"
#include "console/TProgram.h"

#include <QLabel>
#include <QWidget>

namespace sorvan {

// What one flag of the state image drives.
struct TProgram::FlagStep {
    enum class Kind { None, OddStudent, EvenStudent, Lamp };
    Kind kind = Kind::None;
    int student = 0;       // students only
    QWidget* on = nullptr; // lamps and odd students
    QWidget* off = nullptr;
    ConsoleLabel* label = nullptr; // navy while the flag is on
};

// The route monitor's indicators, by their control names.
struct TProgram::RouteMonitorControls {
    // Cleared at the start of every frame, in this order; a label entry is hidden keeping its caption.
    struct Cleared {
        QWidget* picture;
        ConsoleLabel* label;
    };
    std::vector<Cleared> cleared;

    QWidget* Uczen_1_z_pary_rozmowy_z_teacher;
    QWidget* Uczen_2_z_pary_rozmowy_z_teacher;
    QWidget* Arow_pary_Teatcher;
    QWidget* Arow_speek_and_slucha_Teacher;
    QWidget* Arow_onlyspeek_Teacher;
    QWidget* Arow_onlyslucha_Teacher;
    QWidget* ik_Group1;
    QWidget* ik_Group2;
    ConsoleLabel* Lab_G1;
    ConsoleLabel* Label_All;
    ConsoleLabel* Lab_G2;
    QWidget* ik_Teatcher_sluchawki;
    QWidget* ik_Teatcher_Mic;
    QWidget* ik_Teatcher_Mic_konv;
    QWidget* ik_Teacher_konw;
    QWidget* ik_Teacher;
    QWidget* ik_Teatcher_Media_Play;
    QWidget* Ik_Podsl_Teacher;
    ConsoleLabel* Number_Student_for_speek_Teacher;
    ConsoleLabel* Number_2zpary_Student_for_speek_Teacher;
    QWidget* ik_Teatcher_Media_Rec;
    QWidget* ik_Group1_Media;
    QWidget* ik_Group2_Media;
    ConsoleLabel* Lab_G1_Media;
    ConsoleLabel* Lab_All_Media;
    ConsoleLabel* Lab_G2_Media;
    QWidget* Uczen_1_z_pary_rec;
    QWidget* Uczen_2_z_pary_rec;
    QWidget* Arow_pary_Media;
    ConsoleLabel* Number_Student_for_speek_Rec;
    ConsoleLabel* Number_2_zpary_Student_for_speek_Rec;
    QWidget* Arow_Rec_Media;
    QWidget* Arow_Play_Media;
    QWidget* ik_Media_Rec_PC;
    QWidget* ik_Media_Rec_Tape;
    ConsoleLabel* Lab_Media_Rec_Tape_Nr;
    QWidget* ik_Media_Play_PC;
    QWidget* ik_Media_Play_TV;
    QWidget* ik_Media_Play_CD;
    QWidget* ik_Media_Play_Tape;
    ConsoleLabel* Lab_Media_Play_Tape_Nr;
    // Not cleared: set both ways by the listening flag only.
    ConsoleLabel* Lab_Media1;
    ConsoleLabel* Lab_Media_Play;
};

} // namespace sorvan
