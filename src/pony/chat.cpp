#include "pony/chat.h"

#include "core/panel.h"
#include "pony/pony.h"
#include "pony/talk_menu.h"

namespace tw {
namespace {

constexpr double FontChat = 26;         // in pixels, in a window up to 800 tall: large enough for a child to read
constexpr double settled_height = 121;  // of the newest bubble, above the window's bottom edge
constexpr double stack_spread = 1.6;    // the lines stand this much further apart than they rise, so as not to touch

/// Bubbles, their words and their stack grow with a window taller than 800.
double window_growth(const Game& game) {
    return std::max(1.0, game.H / 800);
}

/// What lies under the bubble's half-black veil: a dark card under pale words and a light one under dark words, so that
/// a letter never shows as a rim with the card seen through it. The rim on the words parts them from the card further:
/// the darkest plum around pale words, cream around those of middle tone, which are too near the dark card.
struct Card {
    Colour under, rim_of_words;
};

Card card_for(Colour words) {
    constexpr double darkest_on_dark = 76, darkest_dark_rimmed = 128;
    constexpr Colour dark_card{61, 41, 69}, darkest_plum{24, 14, 28};
    const double brightness = 0.3 * words.r + 0.59 * words.g + 0.11 * words.b;
    if (brightness > darkest_dark_rimmed) return {dark_card, darkest_plum};
    if (brightness > darkest_on_dark) return {dark_card, colours::cream};
    return {colours::cream, colours::plum};
}

/// The bubbles' place is just where a pony on the floor has its face. This is how far up they must go to clear it.
double lift_over_pony(Game& game) {
    constexpr double headroom = 205, legroom = 110;
    const Vec2 place = game.view.to_room({game.CW, game.H - settled_height * window_growth(game)});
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
    // A bubble waits unseen but ageing behind these panels. It lies under them, so it would peep out past their edges:
    // out between the wardrobe's shelves, past the fridge's door, under the inventory's cupboard.
    if (is_open(game, PanelKind::video_offer, PanelKind::furniture_menu, PanelKind::wardrobe, PanelKind::fridge,
                PanelKind::inventory)) {
        return;
    }

    const double growth = window_growth(game);
    const double padding = 18 * growth, half_height = 17 * growth;
    const double rise = -settled_height - pos_y;  // 0 for the newest line, 25 more for each older one
    const double height = (settled_height + rise * stack_spread) * growth + lift_;
    const o_dial* menu = game.first<o_dial>();
    const double leftmost = (menu ? menu->right_edge() : 0) + 8 * game.AW;
    const double alpha = std::min(opacity_, 1.0);
    const std::string line = dialog_name + ": " + dialog_text;
    const Card card = card_for(dialog_color);
    // Words in the coat's colour, ringed to stand out from the card: a black coat and a white one read alike.
    const TextStyle style{.size = FontChat * growth,
                          .colour = dialog_color,
                          .alpha = alpha,
                          .align = Align::centre,
                          .fit = game.W - leftmost - 2 * padding,
                          .outline = 1.7 * growth,
                          .outline_colour = card.rim_of_words};

    // Beside the talk menu it steps aside, or the cards would cover the speaker's name.
    const double half_width = canvas.measure(line, {}, style).width() / 2 + padding;
    const Vec2 centre{std::max(game.CW, leftmost + half_width), game.H - height};
    const Rect bubble = Rect::around(centre, half_width, half_height);
    canvas.rounded(bubble.moved({0, 3 * growth}), half_height, {colours::plum, 0.25 * alpha});
    canvas.rounded(bubble, half_height, {card.under, alpha});
    canvas.rounded(bubble, half_height, {colours::black, 0.5 * alpha});
    canvas.rounded(bubble, half_height, {colours::plum, alpha, 2.5 * growth});
    canvas.text(line, centre, style);
}

void dialog_create(o_pony& pony, std::string_view line) {
    pony.MyDialog = &pony.game.create<o_chat>({}, pony, line);
}

}  // namespace tw
