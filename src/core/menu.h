#pragma once

#include "core/game.h"

namespace tw {

/// The main menu: the title scene with Play, the settings, two links and Exit.
class o_menugame final : public Object {
public:
    o_menugame(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

private:
    void play();
    void run_link(Canvas& canvas, int frame, double x, const std::string& url);
};

}  // namespace tw
