#include "pony/creation/design.h"

#include "core/saves/pony_file.h"
#include "platform/runtime/random.h"

namespace tw {

void PonyDesign::shuffle(Random& random) {
    selected_race = random.pick({Race::earth_pony, Race::unicorn, Race::pegasus});
    for (Hsv& part : col) part = {random.real(255), random.real(120, 255), random.real(120, 255)};
}

void PonyDesign::bring_to_life(PonyRecord& pony) const {
    const Hsv& coat = col[ColourPart::coat];
    pony.Color_main = coat.colour();
    pony.Color_eye2 = coat.colour(0.75);
    // Nothing darker would show on a nearly black coat, so that one is outlined in a lighter colour.
    pony.Color_outline =
        coat.value < 50 ? Hsv{coat.hue, coat.saturation, coat.value + 60}.colour(1.2) : coat.colour(0.75);
    pony.Color_eye = col[ColourPart::eyes].colour();
    pony.Color_hair = col[ColourPart::mane].colour();

    pony.Name = current_name;
    pony.corn_visible = selected_race == Race::unicorn;
    pony.Wing_visible = selected_race == Race::pegasus;
    pony.Main_scale = 0.3;
    pony.pony_food = pony.pony_water = 400;
    pony.pony_sleep = 600;
}

}  // namespace tw
