#pragma once

#include "core/home.h"

namespace tw {

/// One of the five rooms of the house: its ceiling, wall and floor, as the player has decorated them.
class o_wall final : public Object, public HomePart {
public:
    /// The sections are numbered from 0, from left to right.
    o_wall(Game& owner, Vec2 at, int number);

    void on_draw(Canvas& canvas) override;

    void store(HomeLayout& home) const override { home.sections[number_] = look; }
    void restore(const HomeLayout& home) override { look = home.sections[number_].value_or(look); }

    Rect wall_area() const;
    Rect floor_area() const;
    /// The wall between the cornice and the overlay, which is where paint and wallpaper show.
    Rect papered_area() const;

    SectionLook look;

private:
    void draw_wallpaper(Canvas& canvas, double left) const;

    std::size_t number_;
};

/// Between the inner faces of the house's outer walls, and from its ceiling to the bottom of its floor.
Rect house_inside();
/// Whether the sections cover all of an area of the room.
bool house_hides(const Rect& area);

/// Puts up the five sections, decorated as the environment file has them.
void build_house(Game& game);

}  // namespace tw
