/*
 * Draws the offer of a video and handles its two buttons in the same pass. Accepting it marks the
 * game as owing a reward and asks the ad driver for the video; the stars come later, when the
 * driver hears that the video was finished.
 */
#include "ads/video_offer.h"

#include "art/ads.h"
#include "art/hud.h"
#include "core/ad_services.h"
#include "core/ui.h"

namespace tw {
namespace {

constexpr Text heading{"Get more stars!", "Получи звёзды!"};
constexpr Text offer{"Watch a video to the end#and get 10 stars", "Посмотри видео до конца#и получи 10 звёзд"};

constexpr int close_frame = 2;

}  // namespace

o_donatemenu::o_donatemenu(Game& owner, Vec2 at) : Panel(owner, at, PanelKind::video_offer, depths::covering_panel) {
    unlock_.set(seconds(0.5));
}

void o_donatemenu::on_gui(Canvas& canvas) {
    draw_offer(canvas);

    const Vec2 corner{game.W - 44 * game.AW, game.H - 44 * game.AH};
    // pressed() stands before the lock in the condition, so the button is drawn even while it does
    // not answer.
    if (pressed(game, canvas, {art::SPHUD, close_frame, corner, 0.5 * game.AW, 0.6 * game.AW}) && !bButtonLock)
        destroy();

    const bool online = game.system.network_connected();
    const Vec2 on_screen{game.CW + 130 * game.AW, game.CH - 10 * game.AH};
    const Colour tint = online ? colours::white : colours::grey;
    // Without a network the button is still drawn, in grey, but a press on it does nothing.
    if (pressed(game, canvas, {art::video_button, 0, on_screen, 0.37 * game.AW, 0.4 * game.AW, tint}) && online) {
        // The driver pays for a finished video only while this flag is set, so it has to be set
        // before the result arrives.
        game.isRewarded = true;
        if (auto* ads = game.first<AdDriver>()) ads->request_video(10);
    }
}

void o_donatemenu::draw_offer(Canvas& canvas) const {
    canvas.stretch(art::video_offer, 0, canvas.window());

    const auto write = [&](std::string_view words, Vec2 from_centre, double size, double width) {
        canvas.text(words, {game.CW + from_centre.x * game.AW, game.CH + from_centre.y * game.AH},
                    {.size = size * game.AH, .colour = colours::plum, .align = Align::centre, .fit = width * game.AW});
    };
    write(game.tr(heading), {0, -186}, 27, 270);
    write("+10", {-140, -12}, 40, 84);
    write(game.tr(offer), {0, 138}, 24, 460);
}

}  // namespace tw
