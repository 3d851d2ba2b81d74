// What the state renderer drives, named by index: the renderer never holds a widget, so that it is a pure
// function of the image and runs in tests without a window.
#pragma once

#include <string>
#include <vector>

namespace sorvan {

// A picture of the console, by its index among the plan's picture names.
struct PictureTarget {
    int index = -1;
};

// A label of the console, by its index among the plan's label names; -1: none.
struct LabelTarget {
    int index = -1;
    bool Valid() const { return index >= 0; }
};

// The control names the targets stand for. A name given twice gets the same target.
class TargetNames {
public:
    PictureTarget Picture(const std::string& name);
    LabelTarget Label(const std::string& name);
    const std::vector<std::string>& Pictures() const { return pictures_; }
    const std::vector<std::string>& Labels() const { return labels_; }

private:
    std::vector<std::string> pictures_;
    std::vector<std::string> labels_;
};

} // namespace sorvan
