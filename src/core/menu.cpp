#include "core/menu.h"

#include <algorithm>
#include <span>

#include "art/menu.h"
#include "core/ad_services.h"
#include "core/settings_panel.h"
#include "core/title_scene.h"
#include "core/travel.h"
#include "core/ui.h"

namespace tw {
namespace {

enum SmallButton { settings, exit_game, community, privacy };

RoundButton small_button(const Game& game, int frame, double x) {
    return {art::spr_msmall, frame, {x, game.H - 42 * game.AH}, 0.5 * game.AH, 0.6 * game.AH};
}

char small_letter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Whether the address is for the web. Schemes are the same in any case, so its scheme may be written in any.
bool is_web_address(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find("://"));
    const auto is = [&](std::string_view name) { return std::ranges::equal(scheme, name, {}, small_letter); };
    return scheme.size() < url.size() && (is("https") || is("http"));
}

/// The address with its scheme in small letters, since phones match schemes as written.
std::string with_small_scheme(std::string url) {
    for (char& letter : std::span(url).first(url.find(':'))) letter = small_letter(letter);
    return url;
}

}  // namespace

o_menugame::o_menugame(Game& owner, Vec2 at) : Object(owner, at) {
    game.audio.stop_all();
}

void o_menugame::on_gui(Canvas& canvas) {
    canvas.cover(art::title_scene, 0, canvas.window(), {0.5, 1});  // a wide window cuts the sky, not the flowers
    if (is_open(game, PanelKind::settings)) return;
    draw_title(game, canvas);

    if (pressed(game, canvas, {art::spr_mplay, 0, {game.CW, game.CH}, 0.5 * game.AH, 0.6 * game.AH})) play();
    if (pressed(game, canvas, small_button(game, settings, game.W - 42 * game.AH))) game.create<o_settings>();
    run_link(canvas, community, game.CW - 48 * game.AW, game.config.community_url);
    run_link(canvas, privacy, game.CW + 48 * game.AW, game.config.privacy_url);
    if (pressed(game, canvas, small_button(game, exit_game, 42 * game.AH))) game.quit();
}

void o_menugame::play() {
    if (auto* ads = game.first<AdDriver>()) ads->show_ad_after_play();
    game.isStarted = false;
    resume_or_record_location(game);
}

void o_menugame::run_link(Canvas& canvas, int frame, double x, const std::string& url) {
    const RoundButton button = small_button(game, frame, x);
    if (!is_web_address(url)) {
        canvas.sprite(button.sheet, frame, button.centre,
                      {.scale = button.scale, .tint = colours::light_grey, .alpha = 0.6});
    } else if (pressed(game, canvas, button)) {
        game.system.open_url(with_small_scheme(url));
    }
}

}  // namespace tw
