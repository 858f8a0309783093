#include "pony/chat.h"

#include "core/panel.h"
#include "pony/pony.h"

namespace tw {
namespace {

constexpr double FontChat = 21;  // in pixels

/// A rim against which words of this colour can be read.
Colour rim_for(Colour words) {
    const double brightness = 0.3 * words.r + 0.59 * words.g + 0.11 * words.b;
    return brightness < 110 ? colours::cream : colours::plum;
}

/// The bubbles' place is just where a pony on the floor has its face. This is how far up they must go to clear it.
double lift_over_pony(Game& game) {
    constexpr double settled_height = 121, headroom = 205, legroom = 110;
    const Vec2 place = game.view.to_room({game.CW, game.H - settled_height});
    const o_pony* pony = game.nearest<o_pony>(place);
    if (!pony || place.y > pony->pos.y + legroom) return 0;
    return std::max(0.0, place.y - (pony->pos.y - headroom)) / game.view.zoom;
}

}  // namespace

o_chat::o_chat(Game& owner, Vec2 at, const PonyRecord& speaker, std::string_view line)
    : Object(owner, at), dialog_name(speaker.Name), dialog_text(line), dialog_color(speaker.Color_main) {
    depth = depths::under_hud;
    hold_.set(seconds(2));
}

void o_chat::on_create() {
    const o_chat* oldest = game.first<o_chat>();
    lift_ = oldest == this ? lift_over_pony(game) : oldest->lift_;
    for (o_chat& bubble : game.all<o_chat>()) {
        bubble.pos_y2 -= 2.5;
        bubble.opacity_ -= 0.1;
    }
}

void o_chat::on_step() {
    pos_y += pos_y2;
    pos_y2 *= 0.9;
    lift_ += (lift_over_pony(game) - lift_) / 20;
    if (mode == Mode::fading) opacity_ -= 0.02;
    if (opacity_ < 0) destroy();
}

void o_chat::on_gui(Canvas& canvas) {
    if (is_open(game, PanelKind::video_offer, PanelKind::furniture_menu)) return;

    const Vec2 centre{game.CW, game.H + pos_y - lift_};
    const auto letters = static_cast<double>(decode_utf8(dialog_text).size());
    canvas.rounded(Rect::around(centre, 20 + 10 * letters, 12), 12, {colours::black, 0.5 * opacity_});
    canvas.text(dialog_name + ": " + dialog_text, centre,
                {.size = FontChat,
                 .colour = dialog_color,
                 .alpha = std::min(opacity_, 1.0),
                 .align = Align::centre,
                 .fit = game.W - 24,
                 .outline = 2.5,
                 .outline_colour = rim_for(dialog_color)});
}

void dialog_create(o_pony& pony, std::string_view line) {
    pony.MyDialog = &pony.game.create<o_chat>({}, pony, line);
}

}  // namespace tw
