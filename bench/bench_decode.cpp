// Decoding throughput: frames per second and nanoseconds per frame, median of several runs.
// Usage: bench_decode [runs] [frames-per-run]
#include "protocol/StatusFrame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace sorvan;

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    const long framesPerRun = argc > 2 ? std::atol(argv[2]) : 2'000'000;

    // A rotating set of frames with changing lamp bytes, as a busy unit would send.
    std::vector<std::string> frames;
    const char* hex = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
        std::string f;
        for (int k = 0; k < 6; ++k) {
            // Byte k moves by k + 3 from one frame to the next, modulo 256, so all six differ
            // between neighbours; i = 1, k = 2 gives 5 + 74 = 79, written as "L2=4F;".
            const int v = (i * (k + 3) + k * 37) & 0xFF;
            f += 'L';
            f += char('0' + k);
            f += '=';
            f += hex[v >> 4];
            f += hex[v & 15];
            f += ';';
        }
        frames.push_back(f);
    }

    std::vector<double> nsPerFrame;
    // Summing decoded flags and printing the sum keeps the optimiser from dropping the decoding;
    // unsigned overflow just wraps.
    unsigned checksum = 0;
    TStateImage image{};
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < framesPerRun; ++i) {
            // The mask picks the frame without a division and needs exactly 256 of them; image
            // carries over from frame to frame.
            DecodeStatusFrame(frames[std::size_t(i) & 255], image);
            checksum += image[std::size_t(i % 48)];
        }
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        nsPerFrame.push_back(took.count() / double(framesPerRun));
    }
    std::sort(nsPerFrame.begin(), nsPerFrame.end());
    // With an even number of runs this takes the upper of the two middle values.
    const double median = nsPerFrame[nsPerFrame.size() / 2];
    // 1e3 / median turns nanoseconds per frame into millions per second: 50 ns gives 20 M.
    std::printf("decode: median of %d runs x %ld frames: %.1f ns/frame, %.2f M frames/s (min %.1f, max %.1f ns; check %u)\n",
                runs, framesPerRun, median, 1e3 / median, nsPerFrame.front(), nsPerFrame.back(), checksum);
    return 0;
}
