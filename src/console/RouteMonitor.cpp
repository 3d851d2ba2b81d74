/*
 * Turns what the monitor's widgets currently show into text for the panel's accessible description
 * and the labels' meanings. Visibility and numbers are read back from the widgets through the
 * targets, not from the state image, so Describe has to run after a frame has been applied. The
 * targets, widgets, seat names and key views are held by reference and must outlive this object.
 */
#include "console/RouteMonitor.h"

#include "console/ConsoleControls.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLabel.h"
#include "console/ConsolePanel.h"
#include "console/KeyViews.h"
#include "console/TargetWidgets.h"
#include "console/RouteMonitorRender.h"
#include "console/SeatNames.h"

namespace sorvan {

namespace {

// The monitor's student numbers, each with the picture of the student it stands on.
struct MonitorStudent {
    const char* label;
    const char* picture;
};
constexpr MonitorStudent MonitorStudents[] = {
    {"Number_Student_for_speek_Teacher", "Uczen_1_z_pary_rozmowy_z_teacher"},
    {"Number_2zpary_Student_for_speek_Teacher", "Uczen_2_z_pary_rozmowy_z_teacher"},
    {"Number_Student_for_speek_Rec", "Uczen_1_z_pary_rec"},
    {"Number_2_zpary_Student_for_speek_Rec", "Uczen_2_z_pary_rec"},
};

} // namespace

RouteMonitor::RouteMonitor(const RouteMonitorTargets& targets, const TargetWidgets& widgets,
                           const ConsoleControls& controls, const SeatNames& seatNames, const KeyViews& keys)
    : targets_(targets), widgets_(widgets), seatNames_(seatNames), keys_(keys),
      panel_(qobject_cast<ConsolePanel*>(controls.Need("Panel7"))),
      caption_(controls.NeedLabel("Connect_Monitor")) {
    for (const MonitorStudent& student : MonitorStudents) {
        ConsoleLabel* label = controls.NeedLabel(student.label);
        auto* panel = qobject_cast<ConsolePanel*>(label->parentWidget());
        panel->TieToLabel(controls.NeedPicture(student.picture), label);
        // The callback captures this, so the monitor must live as long as the panel may ask for a
        // meaning.
        panel->SetLabelMeaning([this](const ConsoleLabel& shown) { return LabelMeaning(shown); });
    }
}

void RouteMonitor::Describe() {
    panel_->setAccessibleName(caption_->text());
    panel_->SetSpokenLines(Sentences());
}

bool RouteMonitor::Shown(PictureTarget picture) const {
    return widgets_.Picture(picture)->shown;
}

bool RouteMonitor::Shown(LabelTarget label) const {
    return widgets_.Label(label)->IsShown();
}

QString RouteMonitor::Text(LabelTarget label) const {
    return widgets_.Label(label)->text();
}

QString RouteMonitor::StudentPhrase(LabelTarget number) const {
    const QString text = Text(number);
    const QString name = seatNames_.Of(text.toInt());
    // The two-argument arg() fills both places in one pass, so a percent sign in a name is not
    // taken for a placeholder.
    return name.isEmpty() ? text : QCoreApplication::translate("RouteMonitor", "%1 (%2)").arg(text, name);
}

QString RouteMonitor::LabelMeaning(const ConsoleLabel& label) const {
    bool isStudent = false;
    for (const MonitorStudent& student : MonitorStudents)
        isStudent = isStudent || label.objectName() == QLatin1String(student.label);
    // Zero stands for a label that shows no student, and also for text that is not a number. The
    // lookup below must find no name for it, since the key of student 0 would be asked for
    // otherwise.
    const int number = isStudent ? label.text().toInt() : 0;
    if (seatNames_.Of(number).isEmpty())
        return {};
    return keys_.Student(number)->accessibleName();
}

} // namespace sorvan
