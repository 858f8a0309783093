#pragma once

#include "core/panel.h"

namespace tw {

/// Offers ten stars for watching a video. The ad driver pays them, whether or not this screen is still open.
class o_donatemenu final : public Panel {
public:
    o_donatemenu(Game& owner, Vec2 at);

    void on_gui(Canvas& canvas) override;

private:
    void draw_offer(Canvas& canvas) const;

    bool bButtonLock = true;  ///< The close button does not answer yet.
    Timer unlock_{this, [this] { bButtonLock = false; }};
};

}  // namespace tw
