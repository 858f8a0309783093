#include "items/dropping.h"

#include "core/playfield.h"
#include "items/care_item.h"

namespace tw {
namespace {

BodyPlan dropping_plan(int frame, double scale) {
    BodyPlan plan = body_for(art::droppings.bounds(frame).scaled(scale), Shape::block);
    plan.meets = layers::solid;  // or they would pile up into a tower
    return plan;
}

}  // namespace

ItemCrap::ItemCrap(Game& owner, Vec2 at, double scale, double spin)
    : Object(owner, at),
      frame_(game.random.whole(0, art::droppings.frames() - 1)),
      scale_(scale),
      body_(game.physics, dropping_plan(frame_, scale), at) {
    body_.set_spin(spin);
    body_.set_velocity({game.random.real(-1.5, 1.5), 0});  // several that fall together land apart
}

void ItemCrap::on_draw(Canvas& canvas) {
    canvas.sprite(art::droppings, frame_, pos, {.scale = scale_, .angle = -body_.rotation()});
}

}  // namespace tw
