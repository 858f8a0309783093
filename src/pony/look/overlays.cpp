/*
 * Draws what floats over a pony in the room and what lies on the window in focus mode. The two
 * buttons are drawn, tested against the pointer and acted on within a single call, so they work
 * only while their functions are called every frame. Focus is entered and left through one helper,
 * which keeps the pony and the game in agreement about it. The card over the pony and the panel on
 * the window share one table of needs and one loop, and differ only in the layout they pass.
 */
#include <string>

#include "art/hud.h"
#include "art/pony.h"
#include "core/travel.h"
#include "core/ui.h"
#include "pony/look/look.h"

namespace tw {
namespace {

constexpr int focus_icon = 17;  // in `SPHUD`
constexpr int seat_marker = 8;  // in `SPHudMain`
constexpr Vec2 overhead{0, -150};

struct Need {
    double PonyRecord::*level;
    Colour empty, full;
};

/// From top to bottom, in the order of their icons.
constexpr std::array<Need, 4> needs{{
    {&PonyRecord::pony_food, {255, 160, 64}, colours::yellow},
    {&PonyRecord::pony_water, {0, 255, 255}, {0, 255, 255}},
    {&PonyRecord::pony_sleep, colours::light_grey, colours::light_grey},
    {&PonyRecord::pony_shit, {128, 0, 0}, {128, 0, 0}},
}};

/// Where the first need is shown, and how far down each next one.
struct NeedsLayout {
    Vec2 icon;
    double icon_scale;
    Rect bar;
    double pitch;
};

// Levels run to 1000, so 600 fills 0.6 of a bar. `row` is both the place and the icon's frame, and
// goes up only once `down` and the bar have used it: with a pitch of 7.5, the third need lies 15
// lower and has frame 2.
void show_needs(Canvas& canvas, const o_pony& pony, const NeedsLayout& layout) {
    for (int row = 0; const Need& need : needs) {
        const Vec2 down{0, row * layout.pitch};
        canvas.bar(layout.bar.moved(down), pony.*need.level / 1000, need.empty, need.full);
        canvas.sprite(art::spr_ui_ponystate, row++, layout.icon + down, {.scale = layout.icon_scale});
    }
}

// The three fields must change together, and `interact_pony` is cleared so that it does not go on
// pointing at a pony out of focus.
void set_focus(o_pony& pony, bool on) {
    pony.interactive_mode = pony.game.interactive_pony = on;
    pony.game.interact_pony = on ? &pony : nullptr;
}

void throw_off_nappy(o_pony& pony) {
    auto* maker = pony.game.first<ItemMaker>();
    // Without an `ItemMaker` nothing happens at all, and the pony keeps its nappy on.
    if (!maker) return;
    pony.item_pampers_on = false;

    Random& random = pony.game.random;
    Body& nappy = maker->make_nappy(pony.pos).body;
    // Up is negative, so the nappy flies off upward at 6 to 18, and sideways at 8 at most.
    nappy.set_velocity({random.real(-8, 8), -6 - random.real(12)});
    nappy.set_spin(random.real(-60, 60));
}

}  // namespace

void mark_seats(Canvas& canvas, o_pony& pony) {
    Game& game = pony.game;
    // Turned before the early return, so the angle advances even while no marker is shown.
    pony.helpers_angle += 1;
    if (!pony.Pony_taked || game.CurrentTaked != &pony) return;

    for (const Seat seat : {Seat::chair, Seat::toilet, Seat::bath, Seat::bed}) {
        // Only the nearest piece of each kind can get a marker. The reach is measured from box to
        // box, not between centres.
        const Furniture* piece = nearest_seat(game, seat, pony.pos);
        if (!piece || gap(pony.box(), piece->box()) >= 512) continue;
        const Colour tint = seat == Seat::bed ? colours::black : colours::white;
        canvas.sprite(art::SPHudMain, seat_marker, piece->pos,
                      {.angle = pony.helpers_angle, .tint = tint, .alpha = 0.8});
    }
}

void offer_focus(Canvas& canvas, o_pony& pony) {
    Game& game = pony.game;
    if (game.pony_captured != &pony) {
        if (pony.interactive_mode) set_focus(pony, false);
        return;
    }
    if (pony.interactive_mode) return;

    // As the pony grows, the bars move up as far as the button lets them, to stay off its mane and horn.
    const double growth = std::clamp(160 * (pony.Main_scale - 0.2), 0.0, 12.0);
    // At size 0.25 the growth is 160 * 0.05 = 8, which puts the first row 117 above the pony. From
    // size 0.275 on it stays at 12, so 121 above.
    const Vec2 first_row = pony.pos - Vec2{0, 109 + growth};
    constexpr double card_scale = 0.25;
    constexpr int card = 0, shine = 1;
    canvas.sprite(art::needs_card, card, first_row, {.scale = card_scale});
    show_needs(
        canvas, pony,
        {.icon = first_row - Vec2{37.5, 0}, .icon_scale = 0.25, .bar = Rect::around(first_row, 32, 2), .pitch = 7.5});
    // Drawn after the bars, since it has to lie over them.
    canvas.sprite(art::needs_card, shine, first_row, {.scale = card_scale});

    const Vec2 button = pony.pos + overhead;
    const bool pointed_at = distance(game.pointer_in_room(), button) < 24;
    canvas.sprite(art::SPHUD, focus_icon, button, {.scale = pointed_at ? 0.3 : 0.35});
    // On the way out of the room, focus would hide the way back in the next room behind the action bar.
    if (pointed_at && game.input.pressed() && !travel_destination(game)) set_focus(pony, true);
}

void show_death_countdown(Canvas& canvas, const o_pony& pony) {
    const Vec2 at = pony.pos + overhead;
    canvas.sprite(art::SPSkull, 0, at - Vec2{31, 0}, {.scale = 0.6});
    DTT(canvas, at, std::to_string(pony.pony_dead_timer), colours::yellow, Align::left, 1);
}

void show_needs_panel(Canvas& canvas, const o_pony& pony) {
    const double across = pony.game.AW, down = pony.game.AH;
    // Measured up from the window's bottom edge: the four rows lie at 94, 70, 46 and 22, each
    // times `AH`.
    const double first_row = pony.game.H - 94 * down;
    canvas.sprite(art::needs_panel, 0, {0, pony.game.H}, {.scale = {across, down}});
    show_needs(canvas, pony,
               {.icon = {24 * across, first_row},
                .icon_scale = 0.75 * std::min(across, down),  // a tall window would push them onto the bars
                .bar = {38 * across, first_row - 4 * down, 96 * across, first_row},
                .pitch = 24 * down});
}

Vec2 show_helmet_over_veil(Canvas& canvas, const o_pony& pony) {
    constexpr double valve_height = 500;  // above the head's origin, in the helmet's art
    const View& view = pony.game.view;
    const Mount& head = pony.drawn_head;  // as it was drawn, shaking and all
    // The window is not zoomed as the room is, so the room's zoom is divided into the size here.
    const double size = pony.Main_scale / view.zoom;
    canvas.sprite(art::spr_hat_diving, diving_helmet(pony.Side, true), view.to_window(head.at),
                  {.scale = {head.mirrored ? -size : size, size}, .angle = head.angle});
    // Worked out in room units and converted last, so the zoom must not be applied to this length.
    // At size 0.3 the valve is 150 from the head's origin, along the head's own upward direction.
    return view.to_window(head.toward(valve_height * pony.Main_scale, 90).at);
}

void offer_nappy_button(Canvas& canvas, o_pony& pony) {
    const Game& game = pony.game;
    const Vec2 centre{game.W - 160 * game.A, game.CH};
    const bool pointed_at = s_meet(game, centre, 52) != Hit::outside;
    canvas.circle(centre, 48 * game.A, {pointed_at ? colours::white : colours::black, 0.8});
    canvas.sprite(art::SPItemPo, 0, centre - Vec2{0, 46 * game.A}, {.scale = 0.4 * game.A});
    if (pointed_at && game.input.any_pressed()) throw_off_nappy(pony);
}

}  // namespace tw
