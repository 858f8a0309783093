/*
 * Reads a sound file through SDL and copies its samples out, so that SDL's buffer can be freed on
 * return.
 */
#include "platform/audio/wav.h"

#include <SDL_audio.h>

#include <memory>

namespace tw {

std::optional<Wav> load_wav(const std::filesystem::path& file) {
    SDL_AudioSpec layout;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &bytes, &size)) return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (layout.format != AUDIO_S16SYS || layout.channels > 2) return std::nullopt;

    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // The size is in bytes: 8 bytes make 4 samples.
    return Wav{layout.freq, layout.channels, {samples, samples + size / sizeof(std::int16_t)}};
}

}  // namespace tw
