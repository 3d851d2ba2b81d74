// Feeds arbitrary text to the frame decoder. The first byte picks the image it starts from, so that
// both "a line was written" and "a line was kept" are reachable. Sanitizers catch any out-of-bounds
// access; the check below catches a flag that is neither 0 nor 1.
#include "protocol/StatusFrame.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvan;
    if (size == 0)
        return 0;
    TStateImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = (data[0] >> (i % 8)) & 1;
    DecodeStatusFrame(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), image);
    for (auto flag : image)
        if (flag > 1)
            std::abort();
    return 0;
}
