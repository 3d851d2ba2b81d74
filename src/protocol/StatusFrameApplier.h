// The console's state image and the step that turns each received frame into a new picture.
#pragma once

#include "protocol/StatusFrame.h"

#include <functional>
#include <string_view>

namespace sorvan {

class StatusFrameApplier {
public:
    using RenderHook = std::function<void(const TStateImage&)>;

    // The window sets this once it can draw; until then frames only update the image.
    void SetRenderHook(RenderHook render) { render_ = std::move(render); }

    // Decodes the frame into the image, then renders the image, also when the text named no line.
    void ApplyStatusFrame(std::string_view text);

    const TStateImage& Image() const { return image_; }

private:
    TStateImage image_{};
    RenderHook render_;
};

} // namespace sorvan
