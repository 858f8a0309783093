#pragma once

#include "core/game.h"

namespace tw {

// Black veils around a room change. Creating one starts it; none of them blocks input.

/// Brings the world out of black, under the HUD.
class o_fade_out final : public Object {
public:
    o_fade_out(Game& owner, Vec2 at);

    void on_draw_end(Canvas& canvas) override;

private:
    int shade_;  // in fiftieths of full black, as in the other veils
};

/// Brings the whole window out of black.
class part_blackstart final : public Object {
public:
    part_blackstart(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

private:
    int shade_;
};

/// Takes the whole window to black and, half a second later, hands over to the fade-in. It outlasts its room.
class part_blackend_f : public Object {
public:
    part_blackend_f(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

protected:
    virtual void on_full_black() {}

private:
    void hand_over();

    int shade_;
    Timer hand_over_{this, [this] { hand_over(); }};
};

/// The fade to black of a travel, which also asks for a rewarded video.
class part_blackend final : public part_blackend_f {
public:
    using part_blackend_f::part_blackend_f;

private:
    void on_full_black() override;
};

}  // namespace tw
