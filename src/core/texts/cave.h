#pragma once

#include "core/texts/text.h"

namespace tw::text {

// The two ends of a run in the cave. The words of its board and its sell button are in their pictures.
inline constexpr Text cave_broken{"Your bucket has broken!", "Ваше ведро разбито!"};
/// Takes the number of diamonds, then of stones.
inline constexpr Text cave_loot{"Loot: {} diamonds & {} stones", "Добыча: {} алмазов и {} камней"};

}  // namespace tw::text
