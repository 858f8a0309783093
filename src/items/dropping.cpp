#include "items/dropping.h"

#include "items/care_item.h"

namespace tw {

ItemCrap::ItemCrap(Game& owner, Vec2 at, double scale, double spin)
    : Object(owner, at),
      frame_(game.random.whole(0, art::droppings.frames() - 1)),
      scale_(scale),
      body_(game.physics, body_for(art::droppings.bounds(frame_).scaled(scale), Shape::block), at) {
    body_.set_spin(spin);
}

void ItemCrap::on_draw(Canvas& canvas) {
    canvas.sprite(art::droppings, frame_, pos, {.scale = scale_, .angle = -body_.rotation()});
}

}  // namespace tw
