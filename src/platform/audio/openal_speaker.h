#pragma once

#include <filesystem>
#include <memory>

#include "platform/runtime/sound.h"

namespace tw {

/// The computer's own loudspeakers. The device is opened when the first sound is played, so the launch never waits
/// for it. With no device, everything is silently ignored.
class OpenAlSpeaker final : public Speaker {
public:
    /// The folder holds the files "<role>-<variant>.wav".
    explicit OpenAlSpeaker(std::filesystem::path folder);
    ~OpenAlSpeaker() override;

    void play(const Playback& playback) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    void place_listener(Vec2 at) override;

private:
    struct Device;

    /// None before the first sound, and none for good if there is no device.
    Speaker* mixer() const;

    std::filesystem::path folder_;
    Vec2 listener_;
    std::unique_ptr<Device> device_;
};

}  // namespace tw
