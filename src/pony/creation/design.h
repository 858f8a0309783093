#pragma once

#include <array>
#include <string>

#include "core/enum_array.h"
#include "platform/runtime/colour.h"

namespace tw {

class Random;
struct PonyRecord;

enum class ColourPart { mane, eyes, coat };
enum class Race { earth_pony, unicorn, pegasus };

/// A colour as the sliders set it. All three run from 0 to 255.
struct Hsv {
    double hue = 0, saturation = 0, value = 0;

    Colour colour(double shade = 1) const { return Colour::from_hsv(hue, saturation, value * shade); }
};

/// What the player chooses for a new pony.
struct PonyDesign {
    EnumArray<ColourPart, Hsv, 3> col;
    Race selected_race = Race::earth_pony;
    std::string current_name;

    /// Draws a race and three lively colours. The name stays.
    void shuffle(Random& random);
    /// Makes a record that of a newborn of this design.
    void bring_to_life(PonyRecord& pony) const;
};

}  // namespace tw
