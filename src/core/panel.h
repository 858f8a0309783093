#pragma once

#include "core/depths.h"
#include "core/game.h"

namespace tw {

enum class PanelKind {
    settings,
    tip,
    creation,
    release,
    talk,
    inventory,
    fridge,
    furniture_menu,
    furniture_purchase,
    wardrobe,  ///< The hat menu or the clothes menu.
    video_offer,
};

/// A screen that opens over the room and closes itself. Others know it by its kind, whichever floor it comes from.
class Panel : public Object {
public:
    Panel(Game& owner, Vec2 at, PanelKind which, int at_depth = depths::panel) : Object(owner, at), kind(which) {
        depth = at_depth;
    }

    const PanelKind kind;
};

/// Whether a panel of any of these kinds exists.
inline bool is_open(Game& game, std::same_as<PanelKind> auto... kinds) {
    for (const Panel& panel : game.all<Panel>()) {
        if (((panel.kind == kinds) || ...)) return true;
    }
    return false;
}

/// Whether the developer keys that change the game are quiet. While a pony is being made nothing may change behind
/// its screen, so only Escape (which saves and quits) and J (the screenshot) act there.
inline bool developer_keys_are_quiet(Game& game) {
    return is_open(game, PanelKind::creation);
}

/// Removes every panel of a kind at once.
inline void close_panels(Game& game, PanelKind kind) {
    for (Panel& panel : game.all<Panel>()) {
        if (panel.kind == kind) panel.destroy();
    }
}

}  // namespace tw
