#pragma once

#include <algorithm>
#include <utility>

#include "core/home.h"
#include "pony/surroundings.h"

namespace tw {

/// A piece of the home's furniture. In movement mode the player slides it sideways, and in colour mode tints it.
/// All twelve pieces are this class; `fixture_kinds` holds their differences.
class Fixture final : public Furniture, public HomePart {
public:
    Fixture(Game& owner, Vec2 at, Piece which, int which_model);

    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;
    void on_room_end() override { give_up_capture(); }
    void on_destroy() override;
    Rect box() const override { return shape_.moved(pos); }

    /// A piece that is being held is stored where it last stood.
    void store(HomeLayout& home) const override;
    void restore(const HomeLayout& home) override;
    void settle() override;

    const Piece piece;
    const int model;
    Colour color = colours::white;  ///< Kept for every piece, but only the chair and the carpet show it.
    bool isMoving = false;          ///< It follows the pointer, whether or not the button is down.

private:
    enum class Capture { none, for_moving, for_painting };

    bool selected() const { return game.objectReference == this; }
    bool fits_at(Vec2 place) const { return !game.overlaps<Fixture>(shape_.moved(place), this); }
    double within_reach(double x) const { return std::clamp(x, x_range_.first, x_range_.second); }
    bool capture_has_lapsed() const;
    void answer_pointer();
    void capture(Capture purpose);
    void end_capture();
    void give_up_capture();
    void follow_pointer();

    const Rect shape_;                         // about the origin
    const std::pair<double, double> x_range_;  // where it may stand: every picture of it stays inside the house
    Capture capture_ = Capture::none;
    double taken_from_x_ = 0;
    bool pulled_in_ = false;             // its stored place lay beyond its range
    Colour blinkColor = colours::green;  // the outline while it moves: green on a free place, red on a taken one
};

/// The fixture of a piece, or null when it does not stand in this room.
Fixture* find_fixture(Game& game, Piece piece);

/// Brings the home's fixtures in line with `fur_used`, and puts them all at their stored places and tints.
/// A fixture that already stands keeps its model. Does nothing in other rooms.
void SCR_CreateFur(Game& game);

}  // namespace tw
