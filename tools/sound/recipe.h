#pragma once

#include <istream>
#include <string>
#include <vector>

namespace tw::synth {

/// Values spread evenly over a layer's length and joined smoothly. A single value is a constant.
struct Curve {
    std::vector<double> points;

    /// The value at `progress`, which runs from 0 to 1.
    double at(double progress) const;
};

enum class Instrument { voice, noise, tone, chimes, bubbles };

/// One ingredient of a sound. assets/sounds/README.md explains each setting to those who write recipes.
struct Layer {
    Instrument instrument = Instrument::tone;
    double at = 0;
    double length = 0;
    double gain = 1;
    double decay = 0;
    Curve shape{{1}};
    Curve pitch{{440}};

    // Voices. Vowels are kept as the paths of their two lowest resonances, in hertz.
    Curve first_formant{{950}};
    Curve second_formant{{1550}};
    Curve breath{{0.1}};
    Curve vibrato{{0.15}};
    double syllables = 0;

    double focus = 1;    ///< Noise: how narrow its band is.
    double flutter = 0;  ///< Noise: random swells a second.
    double count = 1;    ///< Chimes and bubbles: how many are scattered.
    double ring = 0.1;   ///< Chimes and bubbles: seconds each takes to die away.
    double step = 0;     ///< Chimes: seconds between the notes of a tune, or 0 to scatter them.
};

using Variant = std::vector<Layer>;

/// A sound that the game asks for by name, with the variants it chooses among.
struct Role {
    std::string name;
    std::string about;
    double played_at = 1;   ///< The pitch factor at which the game's playback matches the recipe.
    double loudness = -20;  ///< Of its loudest tenth of a second, in decibels below full scale.
    std::vector<Variant> variants;
};

/// Reads a family of roles. A mistake throws std::runtime_error, worded "<file>:<line>: <what is wrong>".
std::vector<Role> read_recipes(std::istream& text, const std::string& file);

}  // namespace tw::synth
