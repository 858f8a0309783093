/*
 * Lets the pointer move an item: in each step `answer_pointer` settles whether it is held, and
 * `follow` then shifts the body and gives it the speed of a throw. The clamp comes last, so that a
 * pull cannot leave the body outside the playfield.
 */
#include "items/item.h"

#include "core/depths.h"
#include "core/playfield.h"
#include "pony/particles.h"

namespace tw {
namespace {

constexpr double pick_radius = 96;

}  // namespace

ItemBASE::ItemBASE(Game& owner, Vec2 at, const BodyPlan& plan) : LooseItem(owner, at, plan), plan_(plan) {
    depth = depths::items;
}

void ItemBASE::on_step() {
    if (answer_pointer()) follow(10);
    if (!playfield.contains(body.position())) body.set_position(playfield.clamp(body.position()));
}

void ItemBASE::on_contacts() {
    LooseItem::on_contacts();
    if (!box().overlaps({0, 0, room_size.x, room_size.y})) destroy();
}

Rect ItemBASE::box() const {
    const double turn = -body.rotation();
    const Vec2 across = polar(1, turn);
    const Vec2 down{-across.y, across.x};
    // The offset was measured on the unturned picture, so it is turned with the body.
    const Vec2 middle = pos + across * plan_.offset.x + down * plan_.offset.y;
    if (plan_.radius > 0) return Rect::around(middle, plan_.radius, plan_.radius);

    const Vec2 half = plan_.size / 2;
    // Each half side is the sum of what both turned axes add to it: 40 by 20, turned by 90
    // degrees, gives half sides of 10 and 20.
    return Rect::around(middle, std::abs(across.x) * half.x + std::abs(down.x) * half.y,
                        std::abs(across.y) * half.x + std::abs(down.y) * half.y);
}

void ItemBASE::pick_up() {
    Item_taked = true;
    game.CurrentTaked = this;
}

bool ItemBASE::answer_pointer() {
    const Input& input = game.input;

    // A release is only noticed nearby, so an item that was flicked glides on to the pointer before it is let go.
    if (distance(game.pointer_in_room(), body.position()) < pick_radius) {
        if (input.pressed()) pick_up();
        if (!input.held()) Item_taked = false;
    }
    // On the frame of the press it is already held but does not move yet.
    return held() && !input.pressed() && !input.pressed(Key::right_button);
}

void ItemBASE::follow(double lag) {
    const Vec2 pulled = body.position() + (game.pointer_in_room() - body.position()) / lag;
    body.set_velocity((pulled - body.previous_position()) / 2);  // what it keeps when it is let go: the throw
    body.set_position(pulled);
    if (game.random.one_in(2)) game.create<o_part_bloom>(pos);
}

}  // namespace tw
