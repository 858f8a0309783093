/*
 * Runs the small effects round a pony: falling water, the splashes it leaves, bumps, soap and
 * sparkles. A falling drop is moved by its physics body; its position is copied from there after
 * contacts, and the next step decides from it whether the drop bursts. Bursting creates a separate
 * splash object and destroys the drop. Splashes share one base that plays a sheet to its end, so
 * the classes derived from it only choose the sheet, speed and look.
 */
#include "pony/particles.h"

#include "art/effects.h"
#include "core/depths.h"
#include "core/play_sound.h"
#include "core/playfield.h"
#include "pony/pony.h"
#include "sounds.h"

namespace tw {
namespace {

constexpr BodyPlan drop_plan{.radius = 4, .mass = 0.024};

/// A random displacement of at most `reach` on each axis.
Vec2 scatter(Random& random, double reach) {
    return {random.real(-reach, reach), random.real(-reach, reach)};
}

}  // namespace

// The timer makes the drop visible one tick later. Until then it neither draws nor lands, because
// its heading comes from two successive body positions.
Drop::Drop(Game& owner, Vec2 at, Scale size) : Object(owner, at), body(owner.physics, drop_plan, at), size_(size) {
    depth = depths::effects;
    appear_.set(1);
}

bool Drop::has_landed() const {
    return pos.y > floor_line;
}

void Drop::on_step() {
    // A drop that is still rising cannot burst, even where `has_landed` would be true, so a tear
    // thrown up from near the floor gets its flight first.
    if (!shown_ || body.velocity().y <= 0 || !has_landed()) return;
    splash(pos + scatter(game.random, 16), heading() + 90);
    destroy();
}

void Drop::on_contacts() {
    pos = body.position();
    // Leaving the room ends the drop without a splash.
    if (outside_room(pos)) destroy();
}

void Drop::on_draw(Canvas& canvas) {
    if (shown_) canvas.sprite(art::SPPartCry, 0, pos, {.scale = size_, .angle = heading(), .alpha = 0.8});
}

// The base is not built yet while its arguments are worked out, so they use `owner.random`, not
// `game`. Width and height are drawn separately: at pony size 0.3 each is 0.6 to 1.2.
o_part_cry::o_part_cry(Game& owner, Vec2 at, double pony_size)
    : Drop(owner, at, {pony_size * owner.random.real(2, 4), pony_size * owner.random.real(2, 4)}) {
    // At pony size 0.3 the factor is 1.2, so the tear starts upward at 2.4 to 7.2 and sideways at
    // up to 3.6.
    body.set_velocity(Vec2{game.random.real(-3, 3), game.random.real(-6, -2)} * (4 * pony_size));
}

void o_part_cry::splash(Vec2 at, double angle) {
    game.create<o_part_cry_destroy>(at, size_, angle).depth = depth;
}

bool o_part_waterhose::has_landed() const {
    // The drop also bursts within 16 of a pony's box, well above the floor.
    return Drop::has_landed() || game.gap_to<o_pony>(box()) < 16;
}

void o_part_waterhose::splash(Vec2 at, double angle) {
    game.create<o_part_waterhose_destroy>(at, angle);
}

void o_part_waterhose::on_draw(Canvas& canvas) {
    Drop::on_draw(canvas);
    // The spot is picked anew at every draw, so the spray flickers round the drop.
    if (shown_) canvas.circle(pos + scatter(game.random, 32), 4, {.alpha = 0.6});
}

o_part_wetbodywaterdown::o_part_wetbodywaterdown(Game& owner, Vec2 at)
    : Object(owner, at), body_(owner.physics, drop_plan, at) {
    depth = depths::effects;
}

void o_part_wetbodywaterdown::on_step() {
    if (pos.y > floor_line) destroy();
}

void o_part_wetbodywaterdown::on_draw(Canvas& canvas) {
    // The angle is fixed, so unlike a `Drop` this one can be drawn from its first frame.
    canvas.sprite(art::part_drip, 0, pos, {.scale = 0.4, .angle = -90, .alpha = 0.3});
}

Splash::Splash(Game& owner, Vec2 at, Flipbook animation, const Look& look)
    : Object(owner, at), animation_(animation), look_(look) {
    depth = depths::effects;
}

void Splash::on_step() {
    if (animation_.advance()) destroy();
}

void Splash::on_draw(Canvas& canvas) {
    canvas.sprite(*animation_.sheet, animation_.frame(), pos, look_);
}

o_part_cry_destroy::o_part_cry_destroy(Game& owner, Vec2 at, Scale size, double angle)
    : Splash(owner, at, {&art::part_splash, 0.2}, {.scale = size, .angle = angle}) {}

o_part_waterhose_destroy::o_part_waterhose_destroy(Game& owner, Vec2 at, double angle)
    : Splash(owner, at, {&art::part_hose_splash, 0.3}, {.scale = 0.7, .angle = angle}) {
    depth = -100;  // in front of the jet
}

// Each axis gets its own sign, which gives four mirrorings before the random turn.
o_part_hit::o_part_hit(Game& owner, Vec2 at, double pony_size)
    : Splash(owner, at, {&art::part_hit, 0.5},
             {.scale = {5 * pony_size * owner.random.sign(), 5 * pony_size * owner.random.sign()},
              .angle = owner.random.real(360)}) {}

o_part_watersplash::o_part_watersplash(Game& owner, Vec2 at)
    : Splash(owner, at, {&art::part_bath_splash, 0.3}, {.scale = 2}) {}

o_part_soap::o_part_soap(Game& owner, Vec2 at) : Object(owner, at) {
    depth = depths::effects;
    burst_.set(40);
    play_bubbling();
    for (Bubble& bubble : bubbles_) bubble = {at + scatter(game.random, 50), scatter(game.random, 8)};
}

void o_part_soap::on_draw(Canvas& canvas) {
    for (Bubble& bubble : bubbles_) {
        // Bubbles move when drawn, not in a step. Losing a tenth of its speed each time, a bubble
        // that starts at 8 covers at most 8 / 0.1 = 80 on that axis.
        bubble.at += bubble.velocity;
        bubble.velocity *= 0.9;
        canvas.sprite(art::SPSoapPart, 0, bubble.at);
    }
}

void o_part_soap::play_bubbling() {
    SND_play_pony(*this, sfx::bubble, 128, game.random.real(0.9, 1.3));
}

void o_part_soap::burst() {
    play_bubbling();
    destroy();
}

o_part_bloom::o_part_bloom(Game& owner, Vec2 at) : Object(owner, at) {
    depth = depths::loose_pony + 1;  // behind what is carried, which the glow would otherwise bleach
    for (auto& cross : crosses_) {
        // Each cross has an even chance, so a bloom shows none, one or two.
        if (game.random.one_in(2)) cross = at + scatter(game.random, 64);
    }
}

void o_part_bloom::on_create() {
    // The count includes this bloom, so 1 means that no other was there before it.
    if (game.count<o_part_bloom>() == 1) SND_play_global(game, sfx::snd_magicstart);
}

void o_part_bloom::on_step() {
    if (--frames_left_ == 0) destroy();
}

void o_part_bloom::on_draw(Canvas& canvas) {
    // Opacity also sets the size of the crosses: with 20 frames left it is 0.2 and the arms reach
    // 3.2 across and 6.4 down; with 10 left, half of that.
    const double opacity = 0.01 * frames_left_;
    canvas.sprite(art::part_bloom, 0, pos, {.scale = 1.5, .alpha = opacity});

    const Vec2 across{16 * opacity, 0}, down{0, 32 * opacity};
    for (const auto& cross : crosses_) {
        if (!cross) continue;
        canvas.line(*cross - across, *cross + across, 1.5, {});
        canvas.line(*cross - down, *cross + down, 1.5, {});
    }
}

void o_part_bloom::on_destroy() {
    // While another bloom remains the sound goes on, so a stream of overlapping blooms has one
    // start and one end.
    if (game.exists<o_part_bloom>()) return;
    SND_play_global(game, sfx::snd_magicend);
    game.audio.stop(sfx::snd_magicloop);
}

}  // namespace tw
