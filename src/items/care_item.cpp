/*
 * Turns a row of `stock_kinds` into a thing in the room: its extent and shape make the body, and
 * its sheet, scale and lift place the picture.
 */
#include "items/care_item.h"

#include "core/playfield.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr double deepest_sink = 32;
constexpr double slim_tilt = -60;

}  // namespace

BodyPlan body_for(const Rect& extent, Shape shape) {
    // The radius is the mean of half the width and half the height: 60 by 40 gives 100 / 4 = 25.
    // Other shapes get 0, which `ItemBASE::box` takes as a rectangle.
    return {.radius = shape == Shape::round ? (extent.width() + extent.height()) / 4 : 0,
            .size = {extent.width(), extent.height()},
            .offset = extent.centre(),
            .mass = 0.05,
            .restitution = 0.25,
            .layer = layers::item,
            .meets = layers::solid | layers::item | layers::ball};
}

CareItem::CareItem(Game& owner, Vec2 at, Stock stock)
    : ItemBASE(owner, at, body_for(stock_kinds[stock].extent(), stock_kinds[stock].shape)), kind(stock_kinds[stock]) {
    food_class = kind.food_class;
    if (kind.shape == Shape::slim) body.set_rotation(slim_tilt);
}

void CareItem::on_room_end() {
    if (whole()) ++game.item_count[kind.stock];
    // The unit is in `item_count` from here on, so `count_into` must not count it again.
    put_away_ = true;
}

void CareItem::count_into(PerStock<int>& counts) const {
    if (whole() && !put_away_) ++counts[kind.stock];
}

void CareItem::on_draw(Canvas& canvas) {
    draw_layer(canvas, kind.frame);
}

void CareItem::draw_layer(Canvas& canvas, int frame, double alpha) const {
    const double angle = -body.rotation();
    Vec2 at = pos + polar(kind.lift, angle + 90);
    // Only the picture sinks, not the body: a gap of 10 lowers it by 22, and an infinite gap by
    // nothing.
    if (!held() && sinks()) at.y += std::max(0.0, deepest_sink - gap_to_pony());
    canvas.sprite(kind.sheet, frame, at, {.scale = kind.scale, .angle = angle, .alpha = alpha});
}

double CareItem::gap_to_pony() const {
    return game.gap_to<o_pony>(box());
}

}  // namespace tw
