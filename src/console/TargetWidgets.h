// The widgets the render plan's targets stand for, looked up by name once when the window is built, so
// that a frame never looks a control up by name.
#pragma once

#include "console/RenderTarget.h"

#include <vector>

namespace sorvan {

class ConsoleControls;
class ConsoleLabel;
struct ConsolePicture;

class TargetWidgets {
public:
    // A name the window does not have stops the program: the tables and the plan disagree.
    TargetWidgets(const TargetNames& names, const ConsoleControls& controls);

    ConsolePicture* Picture(PictureTarget target) const { return pictures_[std::size_t(target.index)]; }
    ConsoleLabel* Label(LabelTarget target) const { return labels_[std::size_t(target.index)]; }
    const std::vector<ConsolePicture*>& Pictures() const { return pictures_; }
    const std::vector<ConsoleLabel*>& Labels() const { return labels_; }

private:
    std::vector<ConsolePicture*> pictures_;
    std::vector<ConsoleLabel*> labels_;
};

} // namespace sorvan
