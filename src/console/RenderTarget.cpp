/*
 * Gives each control name a stable index: the first request appends it, later ones find it again.
 * Pictures and labels are numbered separately, so both lists start at 0.
 */
#include "console/RenderTarget.h"

#include <algorithm>

namespace sorvan {

namespace {

int IndexOf(std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        return int(found - names.begin());
    names.push_back(name);
    return int(names.size()) - 1;
}

} // namespace

PictureTarget TargetNames::Picture(const std::string& name) {
    return {IndexOf(pictures_, name)};
}

LabelTarget TargetNames::Label(const std::string& name) {
    return {IndexOf(labels_, name)};
}

} // namespace sorvan
