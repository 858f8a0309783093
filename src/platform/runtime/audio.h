#pragma once

#include <vector>

#include "platform/runtime/sound.h"

namespace tw {

/// Passes sounds on to the speaker, and knows from their lengths and the frame count which are still playing.
class Audio {
public:
    explicit Audio(Speaker& speaker) : speaker_(speaker) {}

    void begin_frame();

    /// A sound that is not heard still counts as playing for as long as it would have lasted.
    void play(const Playback& playback, bool heard = true);
    /// Whether any variant of the sound is playing.
    bool is_playing(const Sound& sound) const;
    void stop(const Sound& sound);
    void stop_all();
    void place_listener(Vec2 at) { speaker_.place_listener(at); }

private:
    struct Voice {
        const Sound* sound;
        double frames_left;
    };

    Speaker& speaker_;
    std::vector<Voice> voices_;
};

}  // namespace tw
