#pragma once

#include <array>
#include <optional>

#include "items/item.h"

namespace tw {

/// The shower head at the end of the hose. While the player holds it, it follows the pointer and sprays.
class o_home_hoseHEAD final : public ItemBASE {
public:
    o_home_hoseHEAD(Game& owner, Vec2 at, Vec2 anchor);

    void on_step() override;
    void on_contacts() override;
    void on_room_end() override;

private:
    void spray();
    void follow_pointer();

    Vec2 anchor_;
};

/// The tap on the bathroom wall. It builds the hose, a chain of hinged links, draws all of it and plays the patter of
/// its water.
class o_home_hoseBASE final : public Object {
public:
    /// From here the nozzle reaches over a new home's bath.
    static constexpr Vec2 home_place{3900, 1760};

    o_home_hoseBASE(Game& owner, Vec2 at);

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) override;
    void on_room_end() override;

private:
    static constexpr std::size_t link_count = 5;

    Body body_;
    std::array<std::optional<Body>, link_count> links_;
    Handle<o_home_hoseHEAD> nozzle_;
};

}  // namespace tw
