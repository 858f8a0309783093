#include "town/barber_chair.h"

#include <array>

#include "art/hud.h"
#include "art/outdoors.h"
#include "core/panel.h"
#include "core/texts/interface.h"
#include "core/ui.h"
#include "pony/pony.h"

namespace tw {
namespace {

/// The preset mane colours.
constexpr std::array<Colour, 10> c_haircol{{
    {246, 224, 236},
    {184, 221, 232},
    {255, 236, 108},
    {219, 118, 79},
    {242, 202, 173},
    {248, 233, 81},
    {210, 74, 67},
    {79, 173, 223},
    {211, 87, 141},
    {152, 101, 166},
}};

constexpr int card_frame = 0, lock_frame = 1;      // of `barber_panel`
constexpr int previous_frame = 0, next_frame = 1;  // of `SPHUD`
constexpr double style_row = -26, colour_row = 54;

/// The panel's place in the window: at the right edge, above the HUD's bottom row.
struct Card {
    explicit Card(const Game& game)
        : scale(std::min(game.AW, game.AH)), centre{game.W - 98 * scale, game.H - 62 * game.AH - 88 * scale} {}

    Vec2 at(double x, double y) const { return centre + Vec2{x, y} * scale; }

    double scale;
    Vec2 centre;
};

/// Draws a label over two buttons, and gives the step that was asked for: -1, 1 or 0 for none.
int run_row(const Game& game, Canvas& canvas, const Card& card, double y, const Text& label) {
    DTT(canvas, card.at(0, y - 38), game.tr(label), colours::yellow, Align::centre, 0.8 * card.scale, 160 * card.scale);
    const auto button = [&](int frame, double x) {
        return pressed(game, canvas, {art::SPHUD, frame, card.at(x, y), 0.375 * card.scale, 0.4 * card.scale});
    };
    const bool previous = button(previous_frame, -56);
    const bool next = button(next_frame, 56);
    return next - previous;
}

constexpr int wrapped(int index, int count) {
    return (index + count) % count;
}

void after_change(o_pony& customer) {
    customer.save_request.set(1);

    // The same press picks up any pony that waits behind the panel, and the camera would go off with that one.
    for (o_pony& pony : customer.game.all<o_pony>()) pony.Pony_taked = false;
}

}  // namespace

o_barber_chair::o_barber_chair(Game& owner, Vec2 at) : Furniture(owner, at, Seat::chair) {
    depth = depths::furniture;
    game.create<BarberPanel>(at);
}

void o_barber_chair::on_draw(Canvas& canvas) {
    canvas.sprite(art::barber_chair, model_, pos, {.scale = 0.5});
}

BarberPanel::BarberPanel(Game& owner, Vec2 chair) : Object(owner, chair) {
    depth = depths::under_hud - 1;
}

void BarberPanel::on_gui(Canvas& canvas) {
    // A press on something that lies over the panel must not change the mane unseen.
    const bool covered = game.advers_is_show || is_open(game, PanelKind::inventory, PanelKind::video_offer);
    if (!game.onBarberChair || covered) return;

    // One that flies or is carried past can be nearer to the chair than the one that sits on it.
    o_pony* const pony_instigator = game.nearest<o_pony>(pos, [](const o_pony& pony) { return pony.my_seat.get(); });
    if (pony_instigator && !pony_instigator->InBondages) run_rows(canvas, *pony_instigator);
}

void BarberPanel::run_rows(Canvas& canvas, o_pony& pony) {
    const Card card(game);
    canvas.sprite(art::barber_panel, card_frame, card.centre, {.scale = card.scale});
    canvas.sprite(art::barber_panel, lock_frame, card.centre, {.scale = card.scale, .tint = pony.Color_hair});

    if (const int step = run_row(game, canvas, card, style_row, text::STR_BARBER01)) {
        pony.current_hair = wrapped(pony.current_hair + step, hair_count);
        after_change(pony);
    }
    if (const int step = run_row(game, canvas, card, colour_row, text::STR_BARBER02)) {
        c_haircnt = wrapped(c_haircnt + step, std::ssize(c_haircol));
        pony.Color_hair = c_haircol[c_haircnt];
        after_change(pony);
    }
}

}  // namespace tw
