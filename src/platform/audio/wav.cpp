#include "platform/audio/wav.h"

#include <SDL_audio.h>

#include <memory>

namespace tw {

std::optional<Wav> load_wav(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &size)) return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (spec.format != AUDIO_S16SYS || spec.channels > 2) return std::nullopt;

    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return Wav{spec.freq, spec.channels, {samples, samples + size / sizeof(std::int16_t)}};
}

}  // namespace tw
