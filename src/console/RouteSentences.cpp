// The route monitor in words: what its pictures show, one sentence a connection, for screen readers.
#include "console/RouteMonitor.h"
#include "console/RouteMonitorRender.h"

#include <QCoreApplication>

namespace sorvan {

// Works from what the monitor's targets show, not from a state image, so the words follow the
// pictures. The order is fixed: conversation, teacher speaking, player, listening to the players,
// recorder. When nothing relevant is shown the list is empty.
QStringList RouteMonitor::Sentences() const {
    const RouteMonitorTargets& m = targets_;
    QStringList sentences;

    // The groups a row shows, as the subject of a sentence.
    const auto groups = [](bool one, bool two, bool all) -> QString {
        // Both group labels without the class label also mean the whole class. With none of the
        // three the result is empty, which the callers test to choose a sentence without hearers.
        if (all || (one && two))
            return QCoreApplication::translate("RouteMonitor", "The whole class");
        return one   ? QCoreApplication::translate("RouteMonitor", "Group 1")
               : two ? QCoreApplication::translate("RouteMonitor", "Group 2")
                     : QString();
    };

    // The teacher and the students.
    if (Shown(m.Uczen_1_z_pary_rozmowy_z_teacher)) {
        const QString student = StudentPhrase(m.Number_Student_for_speek_Teacher);
        // The second student's picture decides whether this is a pair. The partner's label is read
        // only then, because a hidden label keeps its caption and could still hold an earlier
        // number.
        const bool pair = Shown(m.Uczen_2_z_pary_rozmowy_z_teacher);
        const QString partner = pair ? StudentPhrase(m.Number_2zpary_Student_for_speek_Teacher) : QString();
        // A pair gives two sentences, this one and the teacher's below. The two-argument arg()
        // fills both places in one pass, so text put in for %1 is not searched for %2.
        if (pair)
            sentences << QCoreApplication::translate("RouteMonitor", "Student %1 talks with student %2")
                             .arg(student, partner);
        // Only the two-way arrow is asked for; a conversation shown without it is worded as
        // listening.
        const bool talks = Shown(m.Arow_speek_and_slucha_Teacher);
        if (pair)
            sentences << (talks ? QCoreApplication::translate("RouteMonitor",
                                                              "The teacher talks with students %1 and %2")
                                : QCoreApplication::translate("RouteMonitor",
                                                              "The teacher listens to students %1 and %2"))
                             .arg(student, partner);
        else
            sentences << (talks ? QCoreApplication::translate("RouteMonitor",
                                                              "The teacher talks with student %1")
                                : QCoreApplication::translate("RouteMonitor",
                                                              "The teacher listens to student %1"))
                             .arg(student);
    }
    // Not an else: this sentence can follow those of a conversation.
    if (Shown(m.Arow_onlyspeek_Teacher)) {
        const QString whom = groups(Shown(m.Lab_G1), Shown(m.Lab_G2), Shown(m.Label_All));
        sentences << (whom.isEmpty()
                          ? QCoreApplication::translate("RouteMonitor", "The teacher speaks")
                          : QCoreApplication::translate("RouteMonitor", "%1 hears the teacher").arg(whom));
    }

    // The players and recorders.
    QString player;
    // The first picture shown wins, in the order tape, CD, TV, PC, so at most one player is named.
    if (Shown(m.ik_Media_Play_Tape))
        player = QCoreApplication::translate("RouteMonitor", "tape %1").arg(Text(m.Lab_Media_Play_Tape_Nr));
    else if (Shown(m.ik_Media_Play_CD))
        player = QCoreApplication::translate("RouteMonitor", "the CD player");
    else if (Shown(m.ik_Media_Play_TV))
        player = QCoreApplication::translate("RouteMonitor", "the TV/video player");
    else if (Shown(m.ik_Media_Play_PC))
        player = QCoreApplication::translate("RouteMonitor", "the PC");
    const QString hearers = groups(Shown(m.Lab_G1_Media), Shown(m.Lab_G2_Media), Shown(m.Lab_All_Media));
    // The arrow tells playing from merely chosen. Tape 2 with the arrow and Lab_G1_Media gives
    // "Group 1 hears tape 2"; without the arrow it gives "Chosen to play: tape 2, stopped",
    // whoever the hearers are.
    if (!player.isEmpty() && Shown(m.Arow_Play_Media))
        sentences << (hearers.isEmpty()
                          ? QCoreApplication::translate("RouteMonitor", "Playing from %1").arg(player)
                          : QCoreApplication::translate("RouteMonitor", "%1 hears %2").arg(hearers, player));
    else if (!player.isEmpty())
        sentences << QCoreApplication::translate("RouteMonitor", "Chosen to play: %1, stopped").arg(player);
    if (Shown(m.Ik_Podsl_Teacher))
        sentences << QCoreApplication::translate("RouteMonitor", "The teacher listens to the players");

    QString recorder;
    if (Shown(m.ik_Media_Rec_Tape))
        recorder = QCoreApplication::translate("RouteMonitor", "tape %1").arg(Text(m.Lab_Media_Rec_Tape_Nr));
    else if (Shown(m.ik_Media_Rec_PC))
        recorder = QCoreApplication::translate("RouteMonitor", "the PC");
    // Without a recorder's picture nothing is said of recording, even if student pictures are
    // shown.
    if (!recorder.isEmpty()) {
        QString recorded;
        // The second student counts only beside the first; otherwise recorded stays empty and the
        // sentence names the recorder alone.
        if (Shown(m.Uczen_1_z_pary_rec))
            recorded = Shown(m.Uczen_2_z_pary_rec)
                           ? QCoreApplication::translate("RouteMonitor", "students %1 and %2")
                                 .arg(StudentPhrase(m.Number_Student_for_speek_Rec),
                                      StudentPhrase(m.Number_2_zpary_Student_for_speek_Rec))
                           : QCoreApplication::translate("RouteMonitor", "student %1")
                                 .arg(StudentPhrase(m.Number_Student_for_speek_Rec));
        // Tested first, so a stopped recorder is reported without the students.
        if (!Shown(m.Arow_Rec_Media))
            sentences
                << QCoreApplication::translate("RouteMonitor", "Chosen to record: %1, stopped").arg(recorder);
        else if (recorded.isEmpty())
            sentences << QCoreApplication::translate("RouteMonitor", "Recording on %1").arg(recorder);
        else
            sentences
                << QCoreApplication::translate("RouteMonitor", "Recording %1 on %2").arg(recorded, recorder);
    }
    return sentences;
}

} // namespace sorvan
