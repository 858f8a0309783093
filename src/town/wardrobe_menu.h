#pragma once

#include <span>

#include "core/panel.h"
#include "core/saves/pony_file.h"

namespace tw {

/// All that tells the hat menu from the clothes menu. Places are in the 800 by 500 design.
struct WardrobePlan {
    int PonyRecord::*worn;
    const Sheet& icons;  ///< Two frames for each item: on the shelf, and worn.
    const Sheet& titles;
    int english_title;  ///< The Russian one is the next frame.
    int icons_per_row;
    Vec2 first_icon;
    Vec2 spacing;
};

/// Lists what the player owns. A tap puts an item on the focused pony, or takes it off again.
class WardrobeMenu : public Panel {
public:
    /// `owned` is the game's table of this menu's items.
    WardrobeMenu(Game& owner, Vec2 at, const WardrobePlan& plan, std::span<const bool> owned)
        : Panel(owner, at, PanelKind::wardrobe), plan_(plan), owned_(owned) {}

    void on_gui(Canvas& canvas) override;

private:
    void run_icon(Canvas& canvas, int item, int place);

    WardrobePlan plan_;
    std::span<const bool> owned_;
};

class o_hatmenu final : public WardrobeMenu {
public:
    o_hatmenu(Game& owner, Vec2 at);
};

class o_clothmenu final : public WardrobeMenu {
public:
    o_clothmenu(Game& owner, Vec2 at);
};

}  // namespace tw
