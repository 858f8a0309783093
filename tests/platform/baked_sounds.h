#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>

namespace tw {

inline const std::filesystem::path baked_sounds = std::filesystem::path(ASSETS_DIR) / "sounds";

/// The level of the loudest run of so many samples, in decibels below full scale.
inline double loudest(std::span<const std::int16_t> samples, std::size_t run) {
    double energy = 0, most = 1e-3;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= run ? samples[i - run] * samples[i - run] : 0);
        most = std::max(most, energy);
    }
    return 20 * std::log10(std::sqrt(most / static_cast<double>(run)) / 32768);
}

}  // namespace tw
