#pragma once

#include "items/care_item.h"

namespace tw {

/// Something that is rubbed over a pony. Each scrub waits for the sound of the last, however fast the player rubs.
class Scrubber : public CareItem {
public:
    void on_draw(Canvas& canvas) override;

protected:
    using CareItem::CareItem;

    /// Once for each scrub: its sound, and whatever else happens at the tool.
    virtual void scrub() = 0;
    /// Once for each pony that the scrub reaches.
    virtual void work_on(o_pony& pony) = 0;

private:
    bool is_rubbing() const;
};

/// Works up a foam on a wet pony.
class ItemSoap final : public Scrubber {
public:
    ItemSoap(Game& owner, Vec2 at) : Scrubber(owner, at, Stock::misc_soap) {}

private:
    void scrub() override;
    void work_on(o_pony& pony) override;
};

/// Takes the foam off, and the dirt with it.
class ItemBrush final : public Scrubber {
public:
    ItemBrush(Game& owner, Vec2 at) : Scrubber(owner, at, Stock::misc_brush) {}

private:
    void scrub() override;
    void work_on(o_pony& pony) override;
};

}  // namespace tw
