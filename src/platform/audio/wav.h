#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tw {

/// The contents of a baked sound file. The samples of the channels alternate.
struct Wav {
    int rate = 0;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

/// Gives nothing unless the file holds 16-bit mono or stereo sound.
std::optional<Wav> load_wav(const std::filesystem::path& file);

}  // namespace tw
