#pragma once

#include "core/panel.h"

namespace tw {

/// The main menu's settings, and the page behind them that resets the game.
class o_settings final : public Panel {
public:
    o_settings(Game& owner, Vec2 at) : Panel(owner, at, PanelKind::settings) {}

    void on_gui(Canvas& canvas) override;

private:
    enum class Page { settings, confirmation, resetting };

    void run_settings_page(Canvas& canvas);
    void run_confirmation_page(Canvas& canvas);
    void apply();
    void reset_game();

    Page current_panel = Page::settings;
    int to_reset = 0;            ///< Frames since the reset was confirmed: its progress in percent.
    int total_scale = 0;         ///< In fortieths. It rises while the panel is open, and at 0 a closing panel goes.
    bool total_destroy = false;  ///< It is closing.
};

}  // namespace tw
