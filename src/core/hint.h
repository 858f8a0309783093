#pragma once

#include <string>
#include <string_view>

#include "core/panel.h"

namespace tw {

/// A tip: a small dark panel that springs open, stays until the player closes it, and shrinks away.
class o_hint final : public Panel {
public:
    o_hint(Game& owner, Vec2 at, std::string_view text)
        : Panel(owner, at, PanelKind::tip, depths::tip), hint_text(text) {}

    void on_gui(Canvas& canvas) override;

private:
    void run_close_button(Canvas& canvas, double scale);
    void draw_panel(Canvas& canvas, double scale) const;
    void draw_words(Canvas& canvas, double scale) const;

    std::string hint_text;
    int start_scale = 0;       ///< How far it is open, in fortieths.
    double close_meeting = 0;  ///< How much the close button has swollen while the pointer is away.
    bool closing_ = false;
};

/// Shows a tip in place of any other.
void create_hint(Game& game, std::string_view text);

}  // namespace tw
