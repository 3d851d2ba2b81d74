// The lesson's class on the console's keys, and the lesson's line.
#include "console/ConsoleKeyButton.h"
#include "console/LessonBanner.h"
#include "console/TProgram.h"
#include "protocol/KeyTable.h"

namespace sorvan {

void TProgram::SetSeatNames(const std::array<QString, 24>& names) {
    seatNames_ = names;
    for (int student = 1; student <= 24; ++student) {
        auto* key = qobject_cast<ConsoleKeyButton*>(Control(QStringLiteral("Key_S%1").arg(student)));
        if (!key)
            continue;
        const QString& name = names[std::size_t(student - 1)];
        const QString text = name.isEmpty() ? key->Hint() : tr("%1, %2").arg(key->Hint(), name);
        key->setAccessibleName(text);
        key->setToolTip(text);
    }
}

void TProgram::SetLessonText(const QString& text) {
    lessonBanner_->SetText(text);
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
