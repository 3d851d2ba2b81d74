/*
 * Resolves each target name to its widget once, keeping the order of the name lists, so that a
 * target's index also finds its widget.
 */
#include "console/TargetWidgets.h"

#include "console/ConsoleControls.h"

namespace sorvan {

TargetWidgets::TargetWidgets(const TargetNames& names, const ConsoleControls& controls) {
    pictures_.reserve(names.Pictures().size());
    for (const std::string& name : names.Pictures())
        pictures_.push_back(controls.NeedPicture(name.c_str()));
    labels_.reserve(names.Labels().size());
    for (const std::string& name : names.Labels())
        labels_.push_back(controls.NeedLabel(name.c_str()));
}

} // namespace sorvan
