#include "art/pony.h"
#include "pony/look/brush.h"
#include "pony/look/look.h"

namespace tw {
namespace {

constexpr int lids_shut = 4;
constexpr int first_open_mouth = 13;  // from here on, the next frame is the inside

/// The frames that show one value of `Eye`.
struct EyeShape {
    int iris;
    int mirrored_iris;        ///< So that the mirrored eye looks the same way as the other.
    const Sheet* twin_glint;  ///< The sheet of that eye's glint; none when neither eye has one.
};

constexpr std::array<EyeShape, 11> eye_shapes{{
    {0, 0, &art::SPPonyHead_eye3},   // straight ahead
    {9, 9, &art::SPPonyHead_eye3},   // wide
    {10, 10, nullptr},               // screaming
    {1, 1, &art::SPPonyHead_eye3a},  // up, and on round counter-clockwise
    {2, 8, &art::SPPonyHead_eye3a},
    {3, 7, &art::SPPonyHead_eye3a},
    {4, 6, &art::SPPonyHead_eye3a},
    {5, 5, &art::SPPonyHead_eye3a},
    {6, 4, &art::SPPonyHead_eye3a},
    {7, 3, &art::SPPonyHead_eye3a},
    {8, 2, &art::SPPonyHead_eye3a},
}};

void paint_irises(const Brush& plain, const o_pony& pony, const MountPair& eyes) {
    const EyeShape& shape = eye_shapes.at(static_cast<std::size_t>(pony.Eye));
    const Brush iris = plain.tinted(pony.Color_eye);
    iris.draw(art::SPPonyHead_eye2, shape.iris, eyes[0]);
    iris.draw(art::SPPonyHead_eye2, shape.mirrored_iris, eyes[1]);

    if (!shape.twin_glint) return;
    // Neither glint is mirrored: the light falls on both eyes from the same side.
    plain.draw(art::SPPonyHead_eye3, shape.iris, eyes[0]);
    plain.draw(*shape.twin_glint, shape.iris, eyes[1].mirror());
}

void paint_mouth(const Brush& plain, const o_pony& pony, const Mount& mouth) {
    const Brush squashed = plain.scaled({1 - std::cos(pony.mouth_sin) / 5, 1 - std::sin(pony.mouth_cos) / 5});
    squashed.tinted(pony.Color_outline).draw(art::SPPonyHead_mouth, pony.mouth, mouth);
    if (pony.mouth >= first_open_mouth) squashed.draw(art::SPPonyHead_mouth, pony.mouth + 1, mouth);
}

}  // namespace

void paint_face(Canvas& canvas, const o_pony& pony, const Rig& rig) {
    const Brush plain{canvas, pony.Main_scale};
    const Brush coat = plain.tinted(pony.Color_main);

    plain.draw(art::SPPonyHead_eye0, 0, rig.eyes);
    if (pony.Eye0 < lids_shut) paint_irises(plain, pony, rig.eyes);
    coat.draw(art::pony_lid_skin, pony.Eye0, rig.eyes);
    plain.tinted(pony.Color_eye2).draw(art::SPPonyHead_eye4, pony.Eye0, rig.eyes);
    if (pony.cry) plain.draw(art::SPPonyHeadCries, pony.cry_frame / 3, rig.eyes);
    if (pony.EyeM) coat.draw_lined(art::SPPonyHead_eye1, 1, rig.eyes);
    coat.draw(art::SPPonyHead_n, 0, rig.nose);
    if (!pony.item_bottle_on && !pony.item_soska_on) paint_mouth(plain, pony, rig.mouth);
}

}  // namespace tw
