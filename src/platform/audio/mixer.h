#pragma once

#include <AL/al.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/sound.h"

namespace tw {

/// Plays baked sounds on the current OpenAL context, which must outlive it. A file is read when it is first played,
/// and one that cannot be read is silent.
class Mixer final : public Speaker {
public:
    /// How many sounds are heard at once. Past that, the oldest of those with the lowest priority gives way.
    static constexpr std::size_t voice_limit = 32;

    /// The folder holds the files "<role>-<variant>.wav".
    explicit Mixer(std::filesystem::path folder);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void play(const Playback& playback) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    void place_listener(Vec2 at) override;

private:
    /// An OpenAL source, and what it played last.
    struct Voice {
        ALuint id = 0;
        Playback playback;
        bool stereo = false;
        std::uint64_t turn = 0;  ///< Counts up with every play, so the oldest has the lowest.
    };

    ALuint buffer_for(const Playback& playback);
    Voice* voice_for(int priority);
    void aim(const Voice& voice) const;

    std::filesystem::path folder_;
    std::map<std::string, ALuint> buffers_;  ///< By file name; AL_NONE for a file that could not be read.
    std::vector<Voice> voices_;
    std::uint64_t turns_ = 0;
    Vec2 listener_;
};

}  // namespace tw
