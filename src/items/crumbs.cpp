/*
 * Throws the crumbs of one bite or spit-out and moves them without the physics engine. The
 * constructor only sets a timer; its callback, `burst`, fills the crumbs from the recipe of the
 * food class and sets `active`, and until then nothing is drawn. `on_step` counts down the
 * lifetime, but the motion is in `on_draw`, so crumbs advance once for each draw.
 */
#include "items/crumbs.h"

#include "art/items.h"
#include "core/enum_array.h"

namespace tw {
namespace {

constexpr double gravity = 0.5;
constexpr double resting_line = 2350;
constexpr int behind_ponies = 10;

/// The frames of `SPFoodParticles`.
enum CrumbFrame { apple_core, pale_bit, cake_bit, carrot_top, carrot_bit, banana_bit, leaf = 7, red_bit, stalks };

/// A bite throws a few leftovers, such as a core or a stalk, among its bits. What is spat out is all bits.
struct Recipe {
    CrumbFrame bit;
    double scale = 0.8;
    double spat_scale = 0.8;
    std::size_t leftovers = 0;
    // The defaults copy members declared above them, so the order matters: a row that names no
    // leftover falls back on its bit.
    CrumbFrame leftover = bit;
    double leftover_scale = scale;
};

// Rows are matched to `FoodClass` by position, so both must keep the same order.
constexpr EnumArray<FoodClass, Recipe, 11> recipes{{{
    {.bit = pale_bit, .scale = 1, .spat_scale = 1.5, .leftovers = 1, .leftover = apple_core, .leftover_scale = 0.7},
    {.bit = cake_bit, .scale = 1, .spat_scale = 1.5},
    {.bit = carrot_bit, .leftovers = 1, .leftover = carrot_top},
    {.bit = red_bit, .leftovers = 1, .leftover = stalks},  // cherries
    {.bit = red_bit, .leftovers = 3, .leftover = leaf},    // strawberry
    {.bit = pale_bit},                                     // grapes
    {.bit = pale_bit},                                     // pear
    {.bit = pale_bit},                                     // plum
    {.bit = banana_bit},
    {.bit = leaf},      // broccoli
    {.bit = pale_bit},  // ice cream
}}};

}  // namespace

ItemFoodEmitter::ItemFoodEmitter(Game& owner, Vec2 at, FoodClass food, bool spat_out)
    : Object(owner, at), emitter_class(food), spat_out_(spat_out) {
    depth = behind_ponies;
    burst_.set(1);
}

void ItemFoodEmitter::on_create() {
    if (game.count<ItemFoodEmitter>() <= most_bursts) return;

    // Among equals the oldest goes, so this one always stays.
    ItemFoodEmitter* furthest = game.first<ItemFoodEmitter>();
    for (ItemFoodEmitter& other : game.all<ItemFoodEmitter>()) {
        if (distance(pos, other.pos) > distance(pos, furthest->pos)) furthest = &other;
    }
    furthest->destroy();
}

void ItemFoodEmitter::burst() {
    active = true;
    const Recipe& recipe = recipes[emitter_class];
    for (std::size_t i = 0; i < mypart.size(); ++i) {
        // The first crumbs of a bite become the leftovers: a strawberry gives 3 leaves and 4 red
        // bits.
        const bool leftover = !spat_out_ && i < recipe.leftovers;
        const double bit_scale = spat_out_ ? recipe.spat_scale : recipe.scale;
        mypart[i] = {.at = pos,
                     .velocity = {game.random.real(-6, 6), game.random.real(-6, 1)},
                     .frame = leftover ? recipe.leftover : recipe.bit,
                     .look = {.scale = leftover ? recipe.leftover_scale : bit_scale,
                              .angle = game.random.real(360),
                              .tint = spat_out_ ? colours::yellow : colours::white}};
    }
}

void ItemFoodEmitter::on_step() {
    if (--frames_left_ == 0) destroy();
}

void ItemFoodEmitter::on_draw(Canvas& canvas) {
    if (!active) return;
    for (Crumb& crumb : mypart) {
        crumb.look.alpha = static_cast<double>(frames_left_) / lifetime;
        canvas.sprite(art::SPFoodParticles, crumb.frame, crumb.at, crumb.look);
        // The check comes after drawing, so a landed crumb stays visible. The step that crosses
        // the line is taken in full, which lets crumbs rest slightly below it.
        if (crumb.at.y > resting_line) continue;
        crumb.velocity.y += gravity;
        crumb.at += crumb.velocity;
    }
}

}  // namespace tw
