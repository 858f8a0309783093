/*
 * Drives a pony's life in the room: its creation, the fixed order of stages in each step, its
 * saving, and its end. Stages are free functions that share the pony's public fields, so what one
 * writes the later ones see in the same frame. Timers run the slower work: saving repeats itself,
 * and the death countdown ends by setting the removal timer. Removal then undoes everything that
 * would outlast the object.
 */
#include "pony/pony.h"

#include "core/depths.h"
#include "pony/life/stages.h"
#include "pony/soul.h"

namespace tw {
namespace {

constexpr int autosave_interval = 600;

/// The pony that a developer's Shift-click makes. A soul writes its own record over this one.
StateRecord stray_pony(Random& random) {
    // One hue colours the whole pony. The eye and hair values can pass 255, for example 600 and
    // 328 for a hue of 200, so `from_hsv` has to take such hues.
    const double hue = random.real(255);
    StateRecord pony;
    pony.Name = "Pony";
    pony.Color_main = Colour::from_hsv(hue, 128, 255);
    pony.Color_outline = Colour::from_hsv(hue, 100, 180);
    pony.Color_eye = Colour::from_hsv(3 * hue, 255, 255);
    pony.Color_eye2 = Colour::from_hsv(hue, 128, 217);
    pony.Color_hair = Colour::from_hsv(hue + 128, 128, 217);
    pony.corn_visible = random.one_in(3);
    pony.Wing_visible = random.one_in(3);
    pony.Wing = true;
    pony.Wing_start = true;
    pony.Main_scale = random.real(0.3, 0.4);
    pony.InBondages = false;
    pony.pony_food = pony.pony_water = 600;
    pony.pony_sleep = 800;
    pony.Eye_ = random.whole(0, 15);
    pony.Bumplast = 180;
    pony.PonyIsDirty = random.one_in(2);
    pony.mybed_place = random.real(-10, 10);
    return pony;
}

}  // namespace

// The body starts with a push upward and a little to one side. `game` can be used here because the
// bases are already built.
o_pony::o_pony(Game& owner, Vec2 at)
    : Object(owner, at), StateRecord(stray_pony(owner.random)), Skeleton{.Pos_body = at}, Ragdoll(owner.physics, at) {
    depth = depths::loose_pony;
    my_rag_body.apply_local_force({game.random.real(-20, 20), -30});
    autosave.set(autosave_interval);
}

void o_pony::on_step() {
    using namespace life;
    // Read once, so if a stage changes `DEAD`, the living stages still finish this frame. The
    // check at the end reads `DEAD` afresh and can start the countdown in the same step.
    const bool living = !DEAD;

    is_ragdoll ? follow_ragdoll(*this) : freeze_ragdoll(*this);
    return_to_room(*this);
    follow_pointer(*this);
    grab_or_let_go(*this);
    if (living) idle(*this);
    take_knocks(*this);
    if (living) lie_down(*this);
    hold_pose(*this);
    stay_in_bounds(*this);
    if (living) {
        gaze(*this);
        earn_pocket_money(*this);
        grow(*this);

        show_small_emotions(*this);
        fear(*this);
        tremble(*this);
        wince(*this);
        weep(*this);
        giggle(*this);
        scream(*this);
        sneeze(*this);
        cough(*this);
        yawn(*this);
        eat(*this);
    }
    feel_water(*this);
    if (living) {
        relieve_itself(*this);
        seek_food(*this);
        drink(*this);
    }
    snap_to_seat(*this);
    if (living) {
        lather_and_dry(*this);
        slumber(*this);
        talk(*this);
        feel_needs(*this);
    }

    // Set after the stages, so that it wins over any depth they gave.
    if (interactive_mode) depth = depths::focused_pony;
    // Cleared last, so that every stage of this step could still see the request.
    PonyGetDown = false;
    if (DEAD) {
        start_countdown(*this);
        lie_still(*this);
    }
}

void o_pony::on_destroy() {
    life::leave_seat(*this);
}

// A soul carries what its pony has on into the next room. One that passes by, with no soul, ends here.
void o_pony::on_room_end() {
    if (!soul_ref) give_back_what_it_has_on();
}

void o_pony::give_back_what_it_has_on() {
    // Counted before the flags are cleared. A second call then finds nothing on, so nothing is
    // returned twice.
    count_carried(*this, game.item_count);
    item_bottle_on = item_soska_on = item_pampers_on = false;
}

void o_pony::save() {
    SCR_Savepony(game.saves, PonyFileMode::save, *this, pos);
}

void o_pony::on_autosave() {
    // Sets its own timer again, which keeps the saving going.
    autosave.set(autosave_interval);
    save();
}

void o_pony::remove() {
    give_back_what_it_has_on();
    SCR_Savepony(game.saves, PonyFileMode::remove, *this);
    // The soul has to go too, or it would build the pony again at the next entry. A stray pony has
    // none.
    if (o_pony_soul* soul = soul_ref.get()) soul->destroy();
    // The price of a release follows its file at once, as a purchase's does, and what it had on goes with the stock.
    game.save_stats();
    destroy();
}

// Each tick takes one second off and sets the next. From 30, the thirtieth tick reaches 0 and the
// one after it asks for removal. If the pony is no longer dead, the chain stops without another
// tick.
void o_pony::on_death_tick() {
    if (!DEAD) return;
    if (pony_dead_timer == 0) {
        removal.set(1);
    } else {
        --pony_dead_timer;
        death_tick.set(seconds(1));
    }
}

}  // namespace tw
