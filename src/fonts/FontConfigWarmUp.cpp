/*
 * Runs FcInit on loader_; the destructor joins it through Wait, since destroying a joinable
 * std::thread terminates the program.
 */
#include "fonts/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace sorvan {

FontConfigWarmUp::FontConfigWarmUp() : loader_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    Wait();
}

void FontConfigWarmUp::Wait() {
    if (loader_.joinable())
        loader_.join();
}

} // namespace sorvan
