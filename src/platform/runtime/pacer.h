#pragma once

#include <algorithm>
#include <chrono>

#include "platform/runtime/instance.h"

namespace tw {

/// Keeps the game at sixty frames a second, whatever the display does.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration frame_time = std::chrono::nanoseconds(1'000'000'000 / frames_per_second);
    /// After a longer stall the rest of the lost time is forgotten.
    static constexpr int most_catch_up = 6;

    explicit Pacer(Clock::time_point now) : next_frame_(now) {}

    /// How many frames to play before the next picture is shown.
    int frames_due(Clock::time_point now) {
        next_frame_ = std::max(next_frame_, now - frame_time * (most_catch_up - 1));
        int due = 0;
        for (; next_frame_ <= now; next_frame_ += frame_time) ++due;
        return due;
    }

    Clock::time_point next_frame() const { return next_frame_; }

private:
    Clock::time_point next_frame_;
};

}  // namespace tw
