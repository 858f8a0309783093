#pragma once

#include "pony/surroundings.h"

namespace tw {

/// What every loose item shares: the pointer picks it up, pulls it along and throws it, and it stays in the playfield.
class ItemBASE : public LooseItem {
public:
    ItemBASE(Game& owner, Vec2 at, const BodyPlan& plan);

    void on_step() override;
    void on_contacts() override;
    /// The upright box round its body, however that is turned.
    Rect box() const override;

    /// Makes it the one thing that the pointer moves.
    void pick_up();

protected:
    /// Lets the pointer pick it up or let it go. True when it is to follow the pointer in this frame.
    bool answer_pointer();
    /// Moves it by one part in `lag` of its way to the pointer, sparkling.
    void follow(double lag);

private:
    BodyPlan plan_;
};

}  // namespace tw
