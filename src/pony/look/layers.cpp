/*
 * Paints a pony as a stack of sprites in which each call covers those before it. paint_pony builds
 * a Painter for a single drawing; paint picks the front or the back order by Side, and both orders
 * share the small methods that draw one part. Places and angles come from the Rig, sizes and tints
 * from the brushes. The painter changes nothing in the pony, so the order of calls alone decides
 * what hides what, and a layer meant for both views has to be placed in each.
 */
#include "art/items.h"
#include "art/pony.h"
#include "art/wear.h"
#include "pony/look/brush.h"
#include "pony/look/look.h"

namespace tw {
namespace {

constexpr double shadow_line = 2350;
constexpr Scale body_stretch{1.3, 1.1};  // of the body's outline and of the garments
constexpr int wing_lines = 8;            // how far a spread wing's outline lies from its fill in the sheet

/// Stacks a pony's layers from back to front. There is one order for each view.
class Painter {
public:
    Painter(Canvas& canvas, const o_pony& pony, const Rig& rig)
        : canvas_(canvas),
          pony_(pony),
          rig_(rig),
          plain_{canvas, pony.Main_scale},
          coat_(plain_.tinted(pony.Color_main)),
          hair_(plain_.tinted(pony.Color_hair)),
          view_(pony.Side ? 1 : 0) {}

    void paint() const {
        shadow();
        if (pony_.Side) {
            back_view();
        } else {
            front_view();
        }
        // Foam and hat come after either view, so they lie over all of it, the hat last.
        if (pony_.PonyInSoap) foam();
        hat();
    }

private:
    void front_view() const {
        const bool swaddled = pony_.InBondages;
        if (swaddled) {
            swaddle();
        } else {
            body_from_the_front();
        }
        head();
        paint_face(canvas_, pony_, rig_);
        head_stains();
        if (swaddled) hood();
        // After the hood, which would otherwise cover it.
        teat();
        if (!swaddled) hair_.draw(art::spr_hairs_f, pony_.current_hair, rig_.head);
        if (pony_.corn_visible) coat_.draw_lined(art::SPPonyHead_corn, 1, rig_.horn);
        // Hooves held to the face go over it. leg_stains has already marked the front legs, but
        // the legs drawn now cover those marks, so they are painted again.
        if (!swaddled && pony_.Face_hoovies) {
            front_legs();
            front_leg_stains();
        }
        bottle();
    }

    void body_from_the_front() const {
        const bool tail_hidden = pony_.Animation == Pose::sit_on_toilet || pony_.Animation == Pose::on_bath;
        // Half the year is the tail's scale, so it reaches full size at year 2; year_draw_hair
        // gives full size at once.
        if (!tail_hidden) tail(rig_.tail, pony_.year_draw_hair ? 1 : pony_.year / 2);
        // Before the trunk, so that the body hides the roots of the wings.
        if (pony_.Wing_visible && pony_.Wing) spread_wings(50, pony_.Color_main);
        trunk();
        hind_legs();
        tummy();
        if (lies_on_its_side()) flank_marks();
        if (!pony_.Face_hoovies) front_legs();
        leg_stains();
        garment();
        if (lies_on_its_side()) flank_wings();
        nappy();
    }

    void back_view() const {
        // Bottle and teat go first, because from behind the head hides what the mouth holds.
        bottle();
        teat();
        if (pony_.InBondages) {
            swaddle();
            head();
            hood();
            return;
        }
        body_from_behind();
        head();
        head_stains();
        // From behind, the tail is nearest to the viewer, so it follows the body and the head.
        tail(rig_.tail.mirror(), 1);
        hair_.draw(art::spr_hairs_b, pony_.current_hair, rig_.head);
    }

    void body_from_behind() const {
        trunk();
        front_legs();
        hind_legs();
        leg_stains();
        tummy();
        flank_marks();
        nappy();
        garment();
        flank_wings();
    }

    bool lies_on_its_side() const {
        // Animation keeps its last pose when a pony goes limp, as after leap_off, so is_ragdoll
        // has to be tested as well.
        const Pose pose = pony_.Animation;
        return !pony_.is_ragdoll && (pose == Pose::lying_left || pose == Pose::lying_left_walk ||
                                     pose == Pose::lying_right || pose == Pose::lying_right_walk);
    }

    // The body.

    void shadow() const {
        if (!pony_.is_ragdoll || !is_everyday_room(pony_.game.room())) return;
        // Follows the pony sideways but stays at shadow_line, however high the pony is.
        canvas_.sprite(art::SPPonyShadow, 0, {pony_.pos.x, shadow_line},
                       {.scale = 15 * pony_.Main_scale, .alpha = 0.2});
    }

    void trunk() const {
        coat_.scaled(body_stretch).draw(art::SPPonyBody, 2, rig_.body);
        coat_.draw(art::SPPonyBody, 1, rig_.body);
    }

    void tummy() const {
        coat_.draw(art::SPPonyBody, 0, rig_.body);
        stains(art::SPPonyBodyDirt, art::SPPonyWetBody, rig_.body);
    }

    void front_legs() const {
        coat_.draw_lined(art::SPPonyHoov, 1 + view_, rig_.front_hooves);
        plain_.draw(art::spr_pony_t_hoov, pony_.current_shirt, rig_.front_hooves);
    }

    void hind_legs() const { coat_.draw_lined(art::SPPonyHoov0, 1 + view_, rig_.hind_hooves); }

    void flank_marks() const {
        for (const Mount& hip : rig_.hind_hooves) {
            // Takes its place from the hip but its angle from the body, so a swinging leg does not
            // turn the mark.
            plain_.draw(art::pony_flank_mark, 0, Mount{hip.at, rig_.body.angle, hip.mirrored});
        }
    }

    void tail(const Mount& root, double growth) const {
        if (!pony_.item_pampers_on) hair_.scaled(growth).draw(art::pony_tail, 0, root);
    }

    void wings(const Sheet& sheet, int fill, int lines, const Brush& brush, Colour line_colour, double tilt) const {
        // One wing is turned by `tilt`, the other by its opposite and then mirrored, which keeps
        // the pair symmetrical.
        for (const Mount& wing : {rig_.body.turned(tilt), rig_.body.turned(-tilt).mirror()}) {
            brush.draw(sheet, fill, wing);
            brush.tinted(line_colour).draw(sheet, lines, wing);
        }
    }

    void spread_wings(double tilt, Colour line_colour) const {
        // At a Wing_frame of 5.5 the fill is frame 5 and its outline frame 13.
        const int flap = static_cast<int>(pony_.Wing_frame);
        wings(art::SPPonyWingsActive, flap, flap + wing_lines, coat_.scaled(1.3), line_colour, tilt);
    }

    void flank_wings() const {
        if (!pony_.Wing_visible) return;
        if (pony_.Wing) {
            spread_wings(0, pony_.Color_outline);
        } else {
            wings(art::SPPonyWings, 0, 1, coat_.scaled(0.8), pony_.Color_outline, 0);
        }
    }

    void head() const {
        coat_.draw_lined(art::SPPonyHead, 1, rig_.head);
        if (!pony_.InBondages) coat_.draw_lined(art::SPPonyHead_ear, 1 + view_, rig_.ears);
    }

    // What it wears. `nothing_worn` is no frame of any sheet, and so draws nothing.

    void swaddle() const {
        plain_.scaled(1.2).draw(art::SPPonyBodyBandage, view_, rig_.body);
        garment();
    }

    void hood() const { plain_.scaled(1.3).draw(art::SPPonyHeadBandage, view_, rig_.head); }

    void nappy() const {
        if (pony_.item_pampers_on) plain_.scaled(1.5).draw(art::SPItemPo, 0, rig_.body);
    }

    void garment() const {
        const Sheet& sheet = pony_.Side ? art::spr_pony_t_chest_b : art::spr_pony_t_chest_f;
        plain_.scaled(body_stretch).draw(sheet, pony_.current_shirt, rig_.body);
    }

    void hat() const {
        // Under water the helmet replaces whatever hat is set, even none.
        if (!pony_.game.in(Room::room_underwater)) {
            plain_.draw(pony_.Side ? art::spr_hat_b : art::spr_hat_f, pony_.current_hat, rig_.head);
        } else {
            plain_.draw(art::spr_hat_diving, diving_helmet(pony_.Side), rig_.head);
        }
    }

    // What it has in its mouth. These keep their own size, whatever the pony's.

    void teat() const {
        if (pony_.item_soska_on) Brush{canvas_, 0.4}.draw(art::SPItemTeat, 1, rig_.mouth);
    }

    void bottle() const {
        if (!pony_.item_bottle_on) return;
        // At most a thirtieth, so the bottle's height varies between about 0.47 and 0.53 of the
        // sheet's. It keeps still when suck_at_bottle stops moving the phase.
        const double pulse = std::sin(pony_.item_bottle_drink_sin) / 30;
        const Vec2 at = rig_.mouth.at + Vec2{0, pulse};
        Look look{.scale = {0.5, 0.5 + pulse}, .angle = rig_.mouth.angle};
        canvas_.sprite(art::SPItemWater, 1, at, look);
        // A content of 100 gives an alpha of 1, and an empty bottle shows no water.
        look.alpha = pony_.item_bottle_emkost / 100;
        canvas_.sprite(art::SPItemWater, 2, at, look);
    }

    // What lies on its coat.

    bool wet() const { return pony_.PonyIsWet > 0.5; }

    // `on` may be one mount or a pair, as Brush::draw takes both. Water goes over dirt, and both
    // can show at once.
    void stains(const Sheet& dirt, const Sheet& water, const auto& on, int frame = 0, double scale = 2) const {
        if (pony_.PonyIsDirty) plain_.scaled(scale).draw(dirt, frame, on);
        if (wet()) plain_.scaled(scale).draw(water, frame, on);
    }

    void head_stains() const { stains(art::SPPonyHeadDirt, art::SPPonyWetHead, rig_.head, view_, 1.7); }

    void front_leg_stains() const { stains(art::SPPonyHoov_dirt, art::SPPonyWetHoov0, rig_.front_hooves); }

    void leg_stains() const {
        const auto on_all_legs = [&](const Sheet& front, const Sheet& hind) {
            plain_.scaled(2).draw(front, 0, rig_.front_hooves);
            plain_.scaled(2).draw(hind, 0, rig_.hind_hooves);
        };
        if (pony_.PonyIsDirty) on_all_legs(art::SPPonyHoov_dirt, art::SPPonyHoov0_dirt);
        if (wet()) on_all_legs(art::SPPonyWetHoov0, art::SPPonyWetHoov1);
    }

    void foam() const {
        // From behind, the body's foam turned upside down also covers the head.
        if (pony_.Side) plain_.scaled({1, -1}).draw(art::SPPonyBodySoap, 0, rig_.head);
        plain_.draw(art::SPPonyBodySoap, 0, rig_.body);
        plain_.draw(art::SPPonyHeadSoap, 0, rig_.head);
    }

    Canvas& canvas_;
    const o_pony& pony_;
    const Rig& rig_;
    // plain_ has to stay ahead of coat_ and hair_: they are made from it, and members are
    // initialised in the order of their declaration.
    Brush plain_, coat_, hair_;
    int view_;  // 0 from the front, 1 from behind: the sheets that differ keep their frames in this order
};

}  // namespace

void paint_pony(Canvas& canvas, const o_pony& pony, const Rig& rig) {
    Painter(canvas, pony, rig).paint();
}

}  // namespace tw
