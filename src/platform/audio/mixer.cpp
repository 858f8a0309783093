#include "platform/audio/mixer.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/wav.h"

namespace tw {
namespace {

constexpr double widest_pan = radians(18);  // Well short of one ear alone.
constexpr double widest_pan_offset = 800;   // Pixels to the side of the listener.

/// OpenAL gives each speaker this much of a mono sound that is straight ahead, but all of a stereo channel.
constexpr float mono_share = 0.6f;

/// Full volume up to the reference distance, then falling in a straight line to nothing at the maximum.
double gain_at(double away, const SoundSource& source) {
    if (away <= source.reference_distance) return 1;
    if (away >= source.maximum_distance) return 0;
    return (source.maximum_distance - away) / (source.maximum_distance - source.reference_distance);
}

bool is_stereo(ALuint buffer) {
    ALint channels = 1;
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    return channels == 2;
}

bool is_playing(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

Mixer::Mixer(std::filesystem::path folder) : folder_(std::move(folder)) {
    // OpenAL would pan a sound level with the listener wholly into one ear, so aim() sets volume and direction itself.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1 / mono_share);
    while (voices_.size() < voice_limit) {
        ALuint id = 0;
        alGenSources(1, &id);
        if (id == 0) break;
        voices_.push_back({.id = id});
    }
}

Mixer::~Mixer() {
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.id);
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::play(const Playback& playback) {
    const ALuint buffer = buffer_for(playback);
    Voice* voice = voice_for(playback.priority);
    if (buffer == AL_NONE || !voice) return;

    voice->playback = playback;
    voice->stereo = is_stereo(buffer);
    voice->turn = ++turns_;
    alSourceStop(voice->id);
    alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice->id, AL_PITCH, static_cast<float>(playback.pitch));
    alSourcei(voice->id, AL_LOOPING, playback.loop);
    alSourcei(voice->id, AL_DIRECT_CHANNELS_SOFT, voice->stereo);
    aim(*voice);
    alSourcePlay(voice->id);
}

void Mixer::stop(const Sound& sound) {
    for (const Voice& voice : voices_) {
        if (voice.playback.sound && voice.playback.sound->name == sound.name) alSourceStop(voice.id);
    }
}

void Mixer::stop_all() {
    for (const Voice& voice : voices_) alSourceStop(voice.id);
}

void Mixer::place_listener(Vec2 at) {
    listener_ = at;
    for (const Voice& voice : voices_) {
        if (voice.playback.source && is_playing(voice.id)) aim(voice);
    }
}

ALuint Mixer::buffer_for(const Playback& playback) {
    const std::string name = std::string(playback.sound->name) + "-" + std::to_string(playback.variant) + ".wav";
    const auto [entry, is_new] = buffers_.try_emplace(name, AL_NONE);
    ALuint& buffer = entry->second;
    if (!is_new) return buffer;

    if (const auto wav = load_wav(folder_ / name)) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wav->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav->samples.data(),
                     static_cast<ALsizei>(wav->samples.size() * sizeof(std::int16_t)), wav->rate);
    }
    return buffer;
}

Mixer::Voice* Mixer::voice_for(int priority) {
    Voice* weakest = nullptr;
    const auto standing = [](const Voice& voice) { return std::pair(voice.playback.priority, voice.turn); };
    for (Voice& voice : voices_) {
        if (!is_playing(voice.id)) return &voice;
        if (!weakest || standing(voice) < standing(*weakest)) weakest = &voice;
    }
    return weakest && weakest->playback.priority <= priority ? weakest : nullptr;
}

void Mixer::aim(const Voice& voice) const {
    double gain = voice.stereo ? mono_share : 1;
    double angle = 0;
    if (const auto& source = voice.playback.source) {
        gain *= gain_at(distance(listener_, source->at), *source);
        angle = widest_pan * std::clamp((source->at.x - listener_.x) / widest_pan_offset, -1.0, 1.0);
    }
    // OpenAL's own listener stays at the origin, facing down the z axis.
    alSourcef(voice.id, AL_GAIN, static_cast<float>(gain));
    alSource3f(voice.id, AL_POSITION, static_cast<float>(std::sin(angle)), 0, static_cast<float>(-std::cos(angle)));
}

}  // namespace tw
