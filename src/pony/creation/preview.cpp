/*
 * Paints the foal from back to front, so the order of the draw calls decides what covers what. A
 * `Foal` is built anew for each call from the form and the design, which is how a change of colour
 * or race shows at once. Its body goes down before its head, and both hang their layers from one
 * origin.
 */
#include "pony/creation/preview.h"

#include "art/creation.h"
#include "art/items.h"
#include "art/pony.h"
#include "pony/look/brush.h"

namespace tw {
namespace {

// Scales the sprites and, through the plain brush, the offsets between them.
constexpr double foal_scale = 0.6;

// Where the layers hang, from the head's origin. Of a pair, this is the one on screen right.
constexpr Vec2 head{}, neck{0, 30}, tail{0, 248}, shoulder{59, 100}, hip{49, 169}, wing{50, 60};
constexpr Vec2 ear{183, -218}, eye{123, -103}, nose{0, -34}, mouth{0, 24}, horn{0, -225};

class Foal {
public:
    // The other brushes are tinted copies of `plain_`, so it must stay declared before them. Lines
    // take the coat's colour at 0.8 of its value: 200 becomes 160.
    Foal(const Form& form, const PonyDesign& design)
        : race_(design.selected_race),
          origin_(form.in_window(form.middle + Vec2{0, -80})),
          plain_{form.canvas, foal_scale * form.unit},
          coat_(plain_.tinted(design.col[ColourPart::coat].colour())),
          lines_(plain_.tinted(design.col[ColourPart::coat].colour(0.8))),
          hair_(plain_.tinted(design.col[ColourPart::mane].colour())),
          iris_(plain_.tinted(design.col[ColourPart::eyes].colour())) {}

    void draw_body() const {
        hair_.draw(art::pony_tail, 0, one(tail));
        // Wings go in after the tail and before the body, which therefore overlaps them.
        if (race_ == Race::pegasus) {
            coat_.scaled(1.3).draw(art::SPPonyWingsActive, 0, pair(wing, 34));
            lines_.scaled(1.3).draw(art::SPPonyWingsActive, 8, pair(wing, 34));
        }
        lines_.scaled({1.3, 1.1}).draw(art::SPPonyBody, 2, one(neck));
        // The body's frames are drawn one by one, so that the hind hooves come between frames 1
        // and 0, and the front hooves over the nappy.
        coat_.draw(art::SPPonyBody, 1, one(neck));
        draw_lined(art::SPPonyHoov0, pair(hip, -6));
        coat_.draw(art::SPPonyBody, 0, one(neck));
        plain_.scaled(1.5).draw(art::SPItemPo, 0, one(neck));
        draw_lined(art::SPPonyHoov, pair(shoulder, -32));
    }

    void draw_head(bool eyes_shut) const {
        draw_lined(art::SPPonyHead, one(head));
        draw_lined(art::SPPonyHead_ear, pair(ear));
        draw_eyes(eyes_shut);
        coat_.draw(art::SPPonyHead_n, 0, one(nose));
        plain_.scaled(1.3).draw(art::SPItemTeat, 1, one(mouth));
        hair_.draw(art::spr_hairs_f, 0, one(head));
        // Last of all, so that the horn lies over the hair.
        if (race_ == Race::unicorn) draw_lined(art::SPPonyHead_corn, one(horn));
    }

private:
    // Offsets always use the plain brush's size. A layer drawn with a brush scaled by 1.3 grows,
    // but its mount does not move.
    Mount one(Vec2 at, double angle = 0) const { return {origin_ + at * plain_.size.x, angle}; }
    // The second mount is the first reflected across the middle: the wing at 50, 60 turned by 34
    // gets a partner at -50, 60 turned by -34.
    MountPair pair(Vec2 at, double angle = 0) const { return {one(at, angle), one({-at.x, at.y}, -angle).mirror()}; }

    void draw_lined(const Sheet& sheet, const auto& on) const {
        coat_.draw(sheet, 0, on);
        lines_.draw(sheet, 1, on);
    }

    void draw_eyes(bool shut) const {
        const MountPair eyes = pair(eye);
        const int lid = shut ? 4 : 0;
        plain_.draw(art::SPPonyHead_eye0, 0, eyes);
        // Shut lids leave out the iris and the layer over it. The lids are drawn in either case,
        // on top of the eye.
        if (!shut) {
            iris_.draw(art::SPPonyHead_eye2, 0, eyes);
            // The second eye's mount is mirrored once more here, for this sheet alone.
            plain_.draw(art::SPPonyHead_eye3, 0, MountPair{eyes[0], eyes[1].mirror()});
        }
        coat_.draw(art::pony_lid_skin, lid, eyes);
        lines_.draw(art::SPPonyHead_eye4, lid, eyes);
    }

    Race race_;
    Vec2 origin_;
    Brush plain_, coat_, lines_, hair_, iris_;
};

}  // namespace

void draw_preview(const Form& form, const PonyDesign& design, bool eyes_shut) {
    form.picture(art::creation_stage, 0, form.middle + Vec2{0, -100});
    const Foal foal(form, design);
    foal.draw_body();
    foal.draw_head(eyes_shut);
}

}  // namespace tw
