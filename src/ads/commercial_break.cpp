/*
 * Counts down to a commercial break and draws its veil and title. Entering an everyday room or one
 * of the listed shops and workplaces sets the countdown to five frames through poke(), while
 * on_step() holds it back for a busy player and returns the state to idle. on_gui_end() eases the
 * veil towards the current state and passes that state on to the game.
 */
#include "ads/commercial_break.h"

#include <algorithm>

#include "core/panel.h"
#include "core/texts/interface.h"
#include "core/ui.h"

namespace tw {
namespace {

constexpr Colour color_back{70, 160, 255};

bool brings_the_break_forward(Room room) {
    using enum Room;
    return is_everyday_room(room) || room == room_shop || room == room_work || room == room_cwork ||
           room == room_hatshop;
}

}  // namespace

ADVERS2::ADVERS2(Game& owner, Vec2 at) : CommercialBreak(owner, at) {
    lasting = true;
    depth = depths::ad;
    announcement_.set(seconds(120));
}

void ADVERS2::poke() {
    ads = State::idle;
    announcement_.set(5);
}

void ADVERS2::on_room_start() {
    if (brings_the_break_forward(game.room())) poke();
}

void ADVERS2::on_step() {
    const bool player_is_busy =
        game.in(Room::room_menu) || is_open(game, PanelKind::tip, PanelKind::fridge, PanelKind::inventory);
    // The added frame makes up for the one that the timer loses in a step, so a countdown at 5
    // stays at 5 while the fridge is open.
    if (player_is_busy && !active()) announcement_.set(announcement_.frames_left() + 1);
    ads = State::idle;
}

void ADVERS2::on_gui_end(Canvas& canvas) {
    canvas.rectangle(canvas.window(), {color_back, 0.7 * commbreak_going});
    canvas.text(game.tr(text::STR_COMMBREAK), {game.CW, 96 * game.A},
                {.size = font4 * std::clamp(2 * game.A, 0.5, 1.5),
                 .alpha = commbreak_going,
                 .align = Align::centre,
                 .valign = VAlign::top});

    // At 0.02 a frame the veil would take 50 frames from clear to full strength.
    commbreak_going = std::clamp(commbreak_going + (active() ? 0.02 : -0.02), 0.0, 1.0);
    game.advers_is_show = active();
}

void ADVERS2::announce() {
    ads = State::announced;
    announcement_.set(seconds(6));
    break_end_.set(seconds(15));
}

}  // namespace tw
