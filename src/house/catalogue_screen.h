#pragma once

#include "art/furniture.h"
#include "core/panel.h"
#include "core/ui.h"

namespace tw {

/// The frames of `art::catalogue_buttons`.
enum class CatalogueButton { close, back, forward, buy };

/// What the furniture menu and the purchase screen share. Both fill the window, are laid out on 800 by 500, and have
/// a close button in the same corner, which ignores the first second so that a double tap does not close them both.
class CatalogueScreen : public Panel {
public:
    CatalogueScreen(Game& owner, Vec2 at, PanelKind which, int at_depth) : Panel(owner, at, which, at_depth) {
        unlock_.set(seconds(1));
    }

protected:
    Vec2 in_window(Vec2 place) const { return {place.x * game.AW, place.y * game.AH}; }
    /// Window pixels for each unit of the layout, for what must keep its shape.
    double unit() const { return std::min(game.AW, game.AH); }

    bool button(Canvas& canvas, CatalogueButton which, Vec2 place) const {
        return pressed(
            game, canvas,
            {art::catalogue_buttons, static_cast<int>(which), in_window(place), 0.42 * unit(), 0.46 * unit()});
    }
    bool close_pressed(Canvas& canvas) const {
        return button(canvas, CatalogueButton::close, {756, 460}) && !bButtonLock;
    }

private:
    bool bButtonLock = true;
    Timer unlock_{this, [this] { bButtonLock = false; }};
};

}  // namespace tw
