/*
 * Updates the kept image first, so the hook draws the new state.
 */
#include "protocol/StatusFrameApplier.h"

namespace sorvan {

void StatusFrameApplier::ApplyStatusFrame(std::string_view text) {
    DecodeStatusFrame(text, image_);
    if (render_)
        render_(image_);
}

} // namespace sorvan
