/*
 * Ties the key buttons to a fixed reading order when it is built, and stops the program if that
 * order and the window's keys disagree. The list made then, each key with its lamp's flag, is what
 * the lamp and name methods walk through later.
 */
#include "console/KeyViews.h"

#include "console/ConsoleControls.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLayout.h"
#include "protocol/KeyTable.h"

namespace sorvan {

KeyViews::KeyViews(const ConsoleControls& controls) {
    const std::vector<std::string> order = KeyReadingOrder();
    int keys = 0;
    for (QWidget* control : controls.All())
        keys += qobject_cast<ConsoleKeyButton*>(control) ? 1 : 0;
    // Checked first, because a key left out of the order would get no place in the Tab chain and
    // no lamp updates.
    if (keys != int(order.size()))
        qFatal("KeyViews: the reading order names %zu keys, the window has %d", order.size(), keys);
    QWidget* previous = nullptr;
    for (const std::string& name : order) {
        auto* key = qobject_cast<ConsoleKeyButton*>(controls.Need(name.c_str()));
        if (!key)
            qFatal("KeyViews: %s in the reading order is no key", name.c_str());
        if (previous)
            QWidget::setTabOrder(previous, key);
        previous = key;
        keys_.emplace_back(key, key->Key().lampFlag);
    }
    for (int student = 1; student <= 24; ++student)
        students_[std::size_t(student - 1)] = qobject_cast<ConsoleKeyButton*>(
            controls.Need(QStringLiteral("Key_S%1").arg(student).toLatin1().constData()));
}

void KeyViews::ShowLamps(const TStateImage& image) {
    // The flag is an index into the image; a value other than 1 counts as off.
    for (const auto& [key, flag] : keys_)
        key->SetLampOn(image[std::size_t(flag)] == 1);
}

void KeyViews::SetLampsKnown(bool known) {
    for (const auto& entry : keys_)
        entry.first->SetLampKnown(known);
}

QString KeyViews::Name(int key) const {
    for (const auto& entry : keys_)
        if (entry.first->Key().number == key)
            return entry.first->Hint();
    return QString::number(key);
}

} // namespace sorvan
