/*
 * Tracks by frame count which sounds are playing, independently of the speaker, so a sound that is
 * not heard still counts. begin_frame() ages the voices and drops those that have run out.
 */
#include "platform/runtime/audio.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/instance.h"

namespace tw {

void Audio::begin_frame() {
    for (Voice& voice : voices_) --voice.frames_left;
    std::erase_if(voices_, [](const Voice& voice) { return voice.frames_left <= 0; });
}

void Audio::play(const Playback& playback, bool heard) {
    // A higher pitch shortens a sound: 2 seconds at pitch 2 last 1. A loop's infinite count never
    // runs down, so it stays until stopped.
    const double length = playback.sound->seconds[static_cast<std::size_t>(playback.variant)] / playback.pitch;
    voices_.push_back(
        {playback.sound, playback.loop ? std::numeric_limits<double>::infinity() : length * frames_per_second});
    if (heard) speaker_.play(playback);
}

bool Audio::is_playing(const Sound& sound) const {
    return std::ranges::find(voices_, &sound, &Voice::sound) != voices_.end();
}

void Audio::stop(const Sound& sound) {
    if (std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == &sound; }) > 0) speaker_.stop(sound);
}

void Audio::stop_all() {
    voices_.clear();
    speaker_.stop_all();
}

}  // namespace tw
