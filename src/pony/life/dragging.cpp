// The pointer picks a pony up by its head, carries it and throws it.

#include <utility>

#include "core/panel.h"
#include "pony/life/gestures.h"
#include "pony/life/stages.h"
#include "pony/particles.h"
#include "sounds.h"

namespace tw::life {
namespace {

constexpr double grab_radius = 512;  // at size 1
constexpr Vec2 hang_below_pointer{0, 32};
constexpr int longest_catch_up = seconds(0.5);

/// The player gets what was in the pony's mouth, and not the pony.
void hand_over(o_pony& pony, LooseItem& item) {
    pony.Pony_taked = false;
    pony.Eye = eyes::ahead;
    pony.mouth = mouths::oh;
    item.Item_taked = true;
    item.body.set_rotation(pony.my_rag_head.rotation());
    item.body.set_spin(pony.my_rag_head.spin());
    pony.game.CurrentTaked = &item;
    voice(pony, sfx::pop, 128, 1, 1.1);
}

void pull_out_mouth_item(o_pony& pony) {
    if (!pony.item_bottle_on && !pony.item_soska_on) return;
    auto* const maker = pony.game.first<ItemMaker>();
    if (!maker) return;
    const Vec2 hand = pony.game.pointer_in_room();
    if (std::exchange(pony.item_bottle_on, false)) {
        hand_over(pony, maker->make_bottle(hand, pony.item_bottle_emkost));
    } else {
        pony.item_soska_on = false;
        hand_over(pony, maker->make_teat(hand));
    }
}

/// The head keeps the velocity of the last pull, which is what throws the pony.
void pull(o_pony& pony) {
    Game& game = pony.game;
    Body& head = pony.my_rag_head;
    pony.is_ragdoll = true;
    head.set_position(head.position() + (game.pointer_in_room() + hang_below_pointer - head.position()) / 12);
    if (game.random.one_in(2)) game.create<o_part_bloom>(head.position());
    head.set_velocity((head.position() - head.previous_position()) / 2);
}

void let_go(o_pony& pony) {
    pony.Pony_taked = false;
    pony.game.CurrentTaked = nullptr;
}

bool pointer_is_otherwise_engaged(Game& game) {
    const Rect action_bar_middle{game.CW - 58, game.H - 56, game.CW + 56, game.H - 8};
    return game.isMovementMode || game.isCameraMode || is_open(game, PanelKind::fridge) ||
           (game.interactive_pony && action_bar_middle.contains(game.input.pointer()));
}

/// Picking up another pony ends focus mode, which a press on the action bar or on one of its menus must not do.
bool is_behind_focus_controls(const o_pony& pony) {
    Game& game = pony.game;
    if (!game.interactive_pony || pony.interactive_mode) return false;
    const double action_bar_top = game.H - 64 * game.AH;
    return game.input.pointer().y > action_bar_top ||
           is_open(game, PanelKind::talk, PanelKind::wardrobe, PanelKind::release);
}

}  // namespace

void follow_pointer(o_pony& pony) {
    if (!pony.held()) return;
    Game& game = pony.game;
    game.pony_captured = game.mypony = &pony;

    if (!game.input.pressed() && !pony.Side) {
        if (pony.holds(Pose::on_bath)) splash_out(pony);
        pony.bath_dir = game.random.sign();
        pull_out_mouth_item(pony);
    }
    if (pony.held() && !game.input.pressed(Key::right_button)) pull(pony);
}

void grab_or_let_go(o_pony& pony) {
    Game& game = pony.game;
    // A pony that is let go out of reach first catches up with the pointer, but not for long: the pointer may be behind
    // a wall, or be carried ever further off by the camera that follows the pony.
    if (advance(pony.held() && !game.input.held(), pony.catch_up_time) > longest_catch_up) let_go(pony);

    if (distance(game.pointer_in_room(), pony.pos) >= grab_radius * pony.Main_scale) return;
    if (pointer_is_otherwise_engaged(game)) return;

    // The screen on which an egg hatches hides the room, and its sliders must not haul a pony about unseen.
    if (game.input.pressed() && !is_behind_focus_controls(pony) && !is_open(game, PanelKind::creation)) {
        pony.Pony_taked = true;
        game.CurrentTaked = &pony;
    }
    if (game.input.released()) pony.PonyGetDown = true;
    if (!game.input.held()) let_go(pony);
}

}  // namespace tw::life
