// Loads the system's font configuration on a thread of its own while the application object comes up.
// Reading it (the configuration files and the font cache) is the largest single cost of a start, and
// Qt does it on the main thread the first time a window asks for a font; loaded here first, Qt finds it
// ready. Fontconfig's loading is safe on any thread.
#pragma once

#include <thread>

namespace sorvan {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is loaded. Call before the first font is used, so that the loading
    // is not done twice at once.
    void Wait();

private:
    std::thread loader_;
};

} // namespace sorvan
