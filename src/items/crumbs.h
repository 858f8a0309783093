#pragma once

#include <array>

#include "pony/surroundings.h"

namespace tw {

/// Seven crumbs from a bite or a spit-out. They are moved by hand, stay where they land and slowly fade.
class ItemFoodEmitter final : public Object {
public:
    static constexpr int most_bursts = 50;

    ItemFoodEmitter(Game& owner, Vec2 at, FoodClass food, bool spat_out);

    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

private:
    struct Crumb {
        Vec2 at, velocity;
        int frame = 0;
        Look look;
    };

    static constexpr int lifetime = 1000;

    void burst();

    FoodClass emitter_class;
    bool spat_out_;
    bool active = false;  ///< The crumbs have been thrown.
    int frames_left_ = lifetime;
    std::array<Crumb, 7> mypart;
    Timer burst_{this, [this] { burst(); }};
};

}  // namespace tw
