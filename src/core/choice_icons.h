#pragma once

namespace tw {

/// The frames of `SPCreatingPonyHUD2`. Each colour part and race is followed by its highlighted frame.
enum class ChoiceIcon {
    ok = 1,
    confirm = 2,
    decline = 3,
    mane = 4,
    eyes = 6,
    coat = 8,
    earth_pony = 10,
    unicorn = 12,
    pegasus = 14,
    name = 16,
    random = 18,
    confirm_greys = 19,  ///< The tick for tinting, when it cannot be pressed.
};

constexpr int frame_of(ChoiceIcon icon) {
    return static_cast<int>(icon);
}

}  // namespace tw
