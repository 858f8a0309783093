#pragma once

#include <array>

#include "core/game.h"
#include "town/stone_fragments.h"

namespace tw {

/// The workshop, where stones are broken for coins. It writes no file: what is earned and bought here reaches the
/// disk with the next save of the stats.
class o_work_game final : public Object {
public:
    o_work_game(Game& owner, Vec2 at);

    void on_step() override;
    void on_gui(Canvas& canvas) override;

private:
    void swing();
    void break_stone();
    void select_stone(int kind);

    void run_workshop(Canvas& canvas);
    void run_tap_zone(Canvas& canvas);
    void run_upgrade_button(Canvas& canvas);
    void run_selector(Canvas& canvas);
    void draw_strength(Canvas& canvas) const;
    void draw_walk(Canvas& canvas, double percent, Colour colour, const Text& caption) const;

    /// A point given in units of `A` from the window's centre.
    Vec2 from_centre(Vec2 offset) const { return Vec2{game.CW, game.CH} + offset * game.A; }

    int stone_level = 0;   ///< The kind of stone on the bench,
    int stone_health = 0;  ///< and the strength left in it.

    double pickaxe_angle = 10;
    bool pickaxe_seq_start = false;  ///< A swing is under way,
    int pickaxe_seq_frame = 0;       ///< and has come to this step.
    double sin_round = 0;            ///< The phase of the ring that invites a tap.

    double going_work = 0;          ///< How much of the way there is done, out of 100.
    double going_home = 0;          ///< The same of the way back; 0 until the player leaves.
    std::array<bool, 2> advLock{};  ///< The ad placeholder has been nudged on the way in, and on the way out.

    StoneFragments fragments_{game};
};

}  // namespace tw
