#pragma once

#include "core/ad_services.h"

namespace tw {

/// The clock and the veil of a commercial break. It withdraws each announcement in the very frame that makes it, so
/// no break ever begins and the veil stays clear.
class ADVERS2 final : public CommercialBreak {
public:
    ADVERS2(Game& owner, Vec2 at);

    bool active() const override { return ads != State::idle; }
    void poke() override;

    void on_room_start() override;
    void on_step() override;
    void on_gui_end(Canvas& canvas) override;

    int frames_to_announcement() const { return announcement_.frames_left(); }

private:
    enum class State { idle, announced };

    void announce();

    State ads = State::idle;
    double commbreak_going = 0;  ///< The strength of the veil and its title, from 0 to 1.

    Timer announcement_{this, [this] { announce(); }};
    Timer break_end_{this, [this] { break_end_.set(seconds(10)); }};
};

}  // namespace tw
