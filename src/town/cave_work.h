#pragma once

#include "core/game.h"

namespace tw {

class o_cw_bucket;

/// The cave, where the player catches diamonds in a bucket, dodges stones and sells the loot.
/// Only the kind of bucket outlasts a visit: each begins with two lives and no diamonds.
class o_cw_main final : public Object {
public:
    o_cw_main(Game& owner, Vec2 at);

    void on_contacts() override;
    void on_gui(Canvas& canvas) override;

private:
    enum class State { menu, play, broken, loot };

    void drop();
    void catch_stone(o_cw_bucket& bucket);
    void catch_diamond(o_cw_bucket& bucket);

    void run_menu(Canvas& canvas);
    void run_bucket_trade(Canvas& canvas);
    void run_ending(Canvas& canvas, const Sheet& picture, std::string_view message);
    void run_sell_button(Canvas& canvas);
    /// Pays for a whole bucket of the given kind, if there are more coins than its price.
    void buy_bucket(int kind, int price);

    State game_state = State::menu;
    int current_lives = 2;   ///< A stone costs one; at none, the next stone breaks the bucket.
    int current_score = 0;   ///< Diamonds caught in this visit and not yet sold.
    int current_fill_s = 0;  ///< The stones that took a place in the bucket in this run,
    int current_fill_d = 0;  ///< and the diamonds that did.

    Timer drop_{this, [this] { drop(); }};
    Timer leave_{this, [this] { game.change_room(Room::room_street); }};
};

}  // namespace tw
