// Random play at length: soak FIRST_SEED SEEDS. Each seed is 20,000 frames, and is named before it is played, so that
// even a crash shows which one repeats it.

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "support/random_play.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: soak FIRST_SEED SEEDS\n");
        return 2;
    }
    const std::uint64_t first = std::strtoull(argv[1], nullptr, 10), count = std::strtoull(argv[2], nullptr, 10);
    int status = 0;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        fmt::print("seed {} begins\n", seed);
        std::fflush(stdout);
        const tw::RandomPlayResult result = tw::play_at_random(seed, 20'000);
        fmt::print("seed {}: {} frames in {} rooms: {}\n", seed, result.frames, result.rooms_visited,
                   result.fault.empty() ? "sound" : "FAULT: " + result.fault);
        if (!result.fault.empty()) status = 1;
    }
    return status;
}
