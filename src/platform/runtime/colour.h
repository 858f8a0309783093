#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw {

/// An opaque colour. As a tint it multiplies, so white changes nothing.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;

    /// The colour as one number with red in the lowest byte, as the save files hold it.
    constexpr int packed() const { return r | g << 8 | b << 16; }
    static constexpr Colour from_packed(int packed) {
        return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                static_cast<std::uint8_t>(packed >> 16)};
    }

    /// All three components run from 0 to 255. The hue wraps round; the others are clamped.
    static Colour from_hsv(double hue, double saturation, double value) {
        const double sixths = (hue / 255 - std::floor(hue / 255)) * 6;
        const auto channel = [&](double offset) {
            const double k = std::fmod(offset + sixths, 6);
            const double shade = std::clamp(saturation / 255, 0.0, 1.0) * std::clamp(std::min(k, 4 - k), 0.0, 1.0);
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0) * (1 - shade)));
        };
        return {channel(5), channel(3), channel(1)};
    }

    constexpr bool operator==(const Colour&) const = default;
};

/// The colour that lies `amount` (0 to 1) of the way from one to the other.
constexpr Colour mix(Colour from, Colour to, double amount) {
    const auto channel = [&](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * amount); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour light_grey{192, 192, 192};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour green{0, 128, 0};
inline constexpr Colour plum{74, 51, 80};      ///< The outline of all the art.
inline constexpr Colour cream{253, 243, 225};  ///< The paper of all the art.
}  // namespace colours

}  // namespace tw
