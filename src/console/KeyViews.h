// The console's keys as the teacher and assistive tools meet them: in reading order for Tab and the arrow
// keys, each with the lamp the state image lights, and by the names the console gives them.
#pragma once

#include "protocol/StatusFrame.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

class QWidget;

namespace sorvan {

class ConsoleControls;
class ConsoleKeyButton;

class KeyViews {
public:
    // Every key of the controls; Tab and the arrow keys go through them in reading order, not in the order
    // they were made.
    explicit KeyViews(const ConsoleControls& controls);

    // Each key's lamp as the image has it, for assistive tools.
    void ShowLamps(const TStateImage& image);
    // While the lamps may not be current, assistive tools are not told they are on.
    void SetLampsKnown(bool known);
    // How the console names a key to the teacher: its hint ("Student 3"); the number for another key.
    QString Name(int key) const;
    // The key of student 1 to 24.
    ConsoleKeyButton* Student(int student) const { return students_[std::size_t(student - 1)]; }

private:
    std::vector<std::pair<ConsoleKeyButton*, int>> keys_; // in reading order, each with the flag of its lamp
    std::array<ConsoleKeyButton*, 24> students_{};
};

} // namespace sorvan
