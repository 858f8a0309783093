#include "platform/audio/openal_speaker.h"

#include <AL/alc.h>
#include <SDL_loadso.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/audio/mixer.h"

namespace tw {
namespace {

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is no fault of the player's, but OpenAL and ALSA each complain of it at length on
/// standard error. Setting ALSOFT_LOGLEVEL by hand brings the complaints back.
void hush_drivers() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    // OpenAL loads ALSA only where it is installed, so the game does not link it either. It stays loaded for good.
    if (void* alsa = SDL_LoadObject("libasound.so.2")) {
        if (void* set_handler = SDL_LoadFunction(alsa, "snd_lib_error_set_handler")) {
            reinterpret_cast<int (*)(decltype(&ignore_alsa_error))>(set_handler)(ignore_alsa_error);
        }
    }
}

}  // namespace

/// One attempt at opening the default device. It has a mixer if that went well.
struct OpenAlSpeaker::Device {
    explicit Device(const std::filesystem::path& folder) {
        hush_drivers();
        handle = alcOpenDevice(nullptr);
        if (handle) context = alcCreateContext(handle, nullptr);
        if (context && alcMakeContextCurrent(context)) mixer.emplace(folder);
    }

    ~Device() {
        mixer.reset();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::optional<Mixer> mixer;
};

OpenAlSpeaker::OpenAlSpeaker(std::filesystem::path folder) : folder_(std::move(folder)) {}

OpenAlSpeaker::~OpenAlSpeaker() = default;

void OpenAlSpeaker::play(const Playback& playback) {
    if (!device_) {
        device_ = std::make_unique<Device>(folder_);
        place_listener(listener_);
    }
    if (mixer()) mixer()->play(playback);
}

void OpenAlSpeaker::stop(const Sound& sound) {
    if (mixer()) mixer()->stop(sound);
}

void OpenAlSpeaker::stop_all() {
    if (mixer()) mixer()->stop_all();
}

void OpenAlSpeaker::place_listener(Vec2 at) {
    listener_ = at;
    if (mixer()) mixer()->place_listener(at);
}

Speaker* OpenAlSpeaker::mixer() const {
    return device_ && device_->mixer ? &*device_->mixer : nullptr;
}

}  // namespace tw
