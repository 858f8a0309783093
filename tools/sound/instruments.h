#pragma once

#include <cstdint>

#include "clip.h"
#include "recipe.h"

namespace tw::synth {

/// Plays the layers of a variant together, in mono. The same seed always gives the same samples.
Clip perform(const Variant& variant, std::uint32_t seed);

}  // namespace tw::synth
