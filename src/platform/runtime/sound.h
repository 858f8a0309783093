#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/runtime/geometry.h"

namespace tw {

/// A sound role: one or more variants of one kind of sound. The build declares them all in "sounds.h".
struct Sound {
    std::string_view name;
    std::span<const float> seconds;  ///< The length of each variant at pitch 1.

    constexpr int variants() const { return static_cast<int>(seconds.size()); }
};

/// Where in the room a sound comes from, and how far it carries.
struct SoundSource {
    Vec2 at;
    double reference_distance = 0;  ///< Full volume up to here.
    double maximum_distance = 0;    ///< Faded out by here.
};

/// One playing of a sound.
struct Playback {
    const Sound* sound = nullptr;
    int variant = 0;
    double pitch = 1;
    int priority = 1;  ///< When every voice is busy, the lowest gives way.
    bool loop = false;
    std::optional<SoundSource> source = std::nullopt;  ///< None for a sound that comes from nowhere in particular.
};

/// What makes sounds heard. The game never asks it anything, so it plays the same with or without one.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void play(const Playback& playback) = 0;
    virtual void stop(const Sound& sound) = 0;
    virtual void stop_all() = 0;
    virtual void place_listener(Vec2 at) = 0;
};

}  // namespace tw
