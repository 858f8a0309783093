#pragma once

#include "items/care_item.h"

namespace tw {

/// Something that a pony takes into its mouth when it is let go in front of its face.
class MouthItem : public CareItem {
public:
    /// Runs before the item step, which would end the hold on the frame of the release.
    void on_begin_step() override;

protected:
    using CareItem::CareItem;

    /// Whether the pony takes it, once it is let go in front of an empty mouth.
    virtual bool wanted_by(const o_pony& /*pony*/) const { return true; }
    virtual void give_to(o_pony& pony) = 0;

private:
    bool sinks() const override { return true; }
};

/// The milk bottle.
class ItemBottle final : public MouthItem {
public:
    static constexpr double full = 100;

    ItemBottle(Game& owner, Vec2 at, double milk = full) : MouthItem(owner, at, Stock::misc_milk), emkost(milk) {}

    void on_draw(Canvas& canvas) override;

    double emkost;  ///< The milk left.

private:
    /// Only a full bottle goes back.
    bool whole() const override { return emkost == full; }
    bool wanted_by(const o_pony& pony) const override;
    void give_to(o_pony& pony) override;
};

/// The teat.
class ItemSoska final : public MouthItem {
public:
    ItemSoska(Game& owner, Vec2 at) : MouthItem(owner, at, Stock::misc_teat) {}

private:
    void give_to(o_pony& pony) override;
};

}  // namespace tw
