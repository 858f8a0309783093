#pragma once

#include <optional>

#include "core/game.h"
#include "core/stock.h"

// The little that a pony knows of the things around it. The floors above provide the real ones.

namespace tw {

/// Something that lies about and can be carried: a food, a care tool or the hose's nozzle.
class LooseItem : public Object {
public:
    LooseItem(Game& owner, Vec2 at, const BodyPlan& plan) : Object(owner, at), body(owner.physics, plan, at) {}

    void on_contacts() override { pos = body.position(); }

    /// Whether it follows the pointer.
    bool held() const { return Item_taked && game.CurrentTaked == this; }

    Body body;
    bool Item_taked = false;              ///< The pointer has picked it up.
    std::optional<FoodClass> food_class;  ///< Set for foods only.
};

/// What a pony can do with a piece of furniture.
enum class Seat { none, chair, toilet, bath, bed };

/// A fixture of the home, a lounger or the barber's chair. The origin of a seat is where the pony sits.
class Furniture : public Object {
public:
    Furniture(Game& owner, Vec2 at, Seat use) : Object(owner, at), seat(use) {}

    const Seat seat;
    bool zanyato = false;  ///< Occupied. Only ponies write it.
};

inline Furniture* nearest_seat(Game& game, Seat seat, Vec2 point) {
    return game.nearest<Furniture>(point, [&](const Furniture& piece) { return piece.seat == seat; });
}

/// Makes what a pony drops. One lasts for the whole run: `if (auto* maker = game.first<ItemMaker>()) ...`
class ItemMaker : public Object {
public:
    using Object::Object;

    /// `emkost` is the milk left, from 0 to 100.
    virtual LooseItem& make_bottle(Vec2 at, double emkost) = 0;
    virtual LooseItem& make_teat(Vec2 at) = 0;
    virtual LooseItem& make_nappy(Vec2 at) = 0;
    virtual void make_dropping(Vec2 at, double scale, double spin) = 0;
    virtual void make_crumbs(Vec2 at, FoodClass food, bool spat_out) = 0;
};

}  // namespace tw
