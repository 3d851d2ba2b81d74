// The lesson's class on the console's seats, and the lesson's line.
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLabel.h"
#include "console/ConsolePanel.h"
#include "console/LessonBanner.h"
#include "console/SeatNameStrip.h"
#include "console/TProgram.h"
#include "protocol/KeyTable.h"

#include <QAccessible>

namespace sorvan {

namespace {

// The route monitor's student numbers, each with the picture of the student it stands on.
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

// The bands are made hidden, so that without a class the console is exactly the designed one.
void TProgram::BuildSeatNameStrips() {
    for (int pair = 1; pair <= 12; ++pair) {
        QWidget* panel = Need(QStringLiteral("P%1").arg(pair).toLatin1().constData());
        auto* strip = new SeatNameStrip(panel->parentWidget());
        strip->setObjectName(QStringLiteral("SeatNames_P%1").arg(pair));
        const QRect panelPlace = designed_[designedIndex_.at(panel)].second;
        const QRect place(panelPlace.left(), panelPlace.top() + SeatNameStrip::DesignedTop, panelPlace.width(),
                          SeatNameStrip::DesignedHeight);
        strip->setGeometry(panel->geometry().left(), panel->geometry().top() + SeatNameStrip::DesignedTop,
                           place.width(), place.height());
        designedIndex_.emplace(strip, designed_.size());
        designed_.emplace_back(strip, place);
        seatNameStrips_[std::size_t(pair - 1)] = strip;
    }
    for (const MonitorStudent& student : MonitorStudents) {
        ConsoleLabel* label = NeedLabel(student.label);
        auto* panel = qobject_cast<ConsolePanel*>(label->parentWidget());
        panel->TieToLabel(NeedPicture(student.picture), label);
        panel->SetLabelMeaning([this](const ConsoleLabel& shown) { return MonitorLabelMeaning(shown); });
    }
}

QString TProgram::MonitorLabelMeaning(const ConsoleLabel& label) const {
    bool isStudent = false;
    for (const MonitorStudent& student : MonitorStudents)
        isStudent = isStudent || label.objectName() == QLatin1String(student.label);
    const int number = isStudent ? label.text().toInt() : 0;
    if (number < 1 || number > 24 || seatNames_[std::size_t(number - 1)].isEmpty())
        return {};
    return Control(QStringLiteral("Key_S%1").arg(number))->accessibleName();
}

void TProgram::SetSeatNames(const std::array<QString, 24>& names, SeatNameStyle style) {
    seatNames_ = names;
    seatNameStyle_ = style;
    std::array<QString, 24> texts;
    for (int student = 1; student <= 24; ++student) {
        auto* key = qobject_cast<ConsoleKeyButton*>(Control(QStringLiteral("Key_S%1").arg(student)));
        if (!key)
            continue;
        const QString& name = names[std::size_t(student - 1)];
        const QString text = name.isEmpty() ? key->Hint() : tr("%1, %2").arg(key->Hint(), name);
        key->setAccessibleName(text);
        key->setToolTip(text);
        texts[std::size_t(student - 1)] = text;
    }
    const std::array<QStringList, 24> forms = SeatNameForms(names, style);
    for (std::size_t pair = 0; pair < seatNameStrips_.size(); ++pair)
        seatNameStrips_[pair]->SetNames(forms[2 * pair], forms[2 * pair + 1], texts[2 * pair],
                                        texts[2 * pair + 1]);
    DescribeRouteMonitor();
}

void TProgram::SetLessonText(const QString& text, LessonBanner::Tone tone) {
    lessonBanner_->SetText(text, tone);
}

QString TProgram::KeyName(int key) const {
    for (QWidget* control : std::as_const(controls_))
        if (auto* button = qobject_cast<ConsoleKeyButton*>(control); button && button->Key().number == key)
            return button->Hint();
    return QString::number(key);
}

QString TProgram::LessonText() const {
    return lessonBanner_->Text();
}

} // namespace sorvan
