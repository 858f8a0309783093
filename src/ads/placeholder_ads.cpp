/*
 * Plays the part of an ad network with drawings of its own. show() and hide() keep two independent
 * states, a banner flag and the one ad that covers the window. A covering ad holds the game still
 * until end_ad() releases it, either from the close button or, for a video, when its timer runs
 * out. The outcome of a video waits in results_ until take_results() collects it.
 */
#include "ads/placeholder_ads.h"

#include <string>

#include "art/ads.h"
#include "art/hud.h"
#include "core/depths.h"
#include "core/texts/interface.h"
#include "core/ui.h"

namespace tw {
namespace {

constexpr int close_frame = 2;

/// Where the filling of the video's gauge starts and how far it runs when full, in the art's units.
constexpr double gauge_start = -165;
constexpr double gauge_length = 376;
constexpr double gauge_height = 104;
constexpr double gauge_piece = 10;  ///< The width of the gauge's middle piece.

}  // namespace

PlaceholderAds::PlaceholderAds(Game& owner, Vec2 at) : Object(owner, at) {
    lasting = true;
    // show() holds the game still, and the video's timer has to run on regardless or the video
    // would not reach its end.
    runs_while_held = true;
    depth = depths::ad;
}

void PlaceholderAds::show(AdKind kind) {
    if (!is_mobile(game)) return;
    if (kind == AdKind::banner || kind == AdKind::top_banner) {
        // Both kinds of banner share this flag, so hiding either one hides the other as well.
        banner_shown_ = true;
    } else if (!covering_) {
        // A request that comes while another ad covers the window is dropped, so the running video
        // keeps its timer and its outcome.
        covering_ = kind;
        game.hold_still(true);  // as an app is paused under a real ad
        if (kind == AdKind::rewarded_video) video_end_.set(video_length);
    }
}

void PlaceholderAds::hide(AdKind kind) {
    if (kind == AdKind::banner || kind == AdKind::top_banner) banner_shown_ = false;
    // An empty covering_ equals no kind, so this does nothing when no ad covers the window.
    if (kind == covering_) end_ad("closed");
}

void PlaceholderAds::on_async() {
    if (!covering_) return;
    // The controller stands still beneath the ad, so the ad measures the window and answers Escape in its place.
    game.measure_window();
    if (game.input.pressed(Key::escape)) game.quit();
    if (game.input.pressed() && SHSel(game, close_button(), 28 * game.AH) == Hit::held) hide(*covering_);
    // Cleared last, because the close button above still needs the press.
    game.input.clear_pointer();
}

void PlaceholderAds::on_gui_end(Canvas& canvas) {
    if (covering_) {
        // The banner is left out while an ad covers the window, but its flag stays set and it
        // returns afterwards.
        draw_covering_ad(canvas);
    } else if (banner_shown_) {
        draw_banner(canvas);
    }
}

Vec2 PlaceholderAds::close_button() const {
    return {game.W - 44 * game.AH, 44 * game.AH};
}

void PlaceholderAds::end_ad(const char* outcome) {
    // Must come before the reset, which forgets the kind. A full-screen ad reports nothing.
    if (covering_ == AdKind::rewarded_video) results_.push_back({{rewarded_video_key, outcome}});
    covering_.reset();
    // Without this, a video closed after 3 of its 5 seconds would leave 2 on the timer, which
    // would then end whatever ad covers the window by that time.
    video_end_.cancel();
    game.hold_still(false);
}

void PlaceholderAds::draw_banner(Canvas& canvas) const {
    const Vec2 centre{game.CW, 19 * game.AH};
    canvas.sprite(art::ad_banner, 0, centre, {.scale = game.AH});
    canvas.text(game.tr(text::ad_banner_label), centre,
                {.size = 13 * game.AH, .colour = colours::plum, .align = Align::centre, .fit = 196 * game.AH});
}

void PlaceholderAds::draw_covering_ad(Canvas& canvas) const {
    const bool is_video = covering_ == AdKind::rewarded_video;
    canvas.stretch(art::ad_stand_in, is_video ? 1 : 0, canvas.window());

    const auto write = [&](const Text& words, Vec2 where, double size, double width, VAlign valign) {
        canvas.text(game.tr(words), {game.CW + where.x * game.AW, game.CH + where.y * game.AH},
                    {.size = size * game.AH,
                     .colour = colours::plum,
                     .align = Align::centre,
                     .valign = valign,
                     .fit = width * game.AW});
    };
    write(text::ad_placeholder, {0, -152}, 27, 270, VAlign::middle);
    write(is_video ? text::ad_video : text::ad_full_screen, {106, -6}, 30, 236, VAlign::bottom);
    write(is_video ? text::ad_video_note : text::ad_full_screen_note, {106, 10}, 21, 236, VAlign::top);
    if (is_video) draw_video_gauge(canvas);

    canvas.sprite(art::SPHUD, close_frame, close_button(), {.scale = 0.5 * game.AH});
}

void PlaceholderAds::draw_video_gauge(Canvas& canvas) const {
    const int left = video_end_.frames_left();
    const double done = 1 - static_cast<double>(left) / video_length;
    const double y = game.CH + gauge_height * game.AH;
    const double from = game.CW + gauge_start * game.AW;
    // With 2 of 5 seconds left, done is 0.6 and the filling runs for 0.6 * 376 = 225.6 units. The
    // middle piece, 10 units wide, is stretched 22.56 times to fit.
    const double to = from + gauge_length * done * game.AW;
    if (to > from) canvas.sprite(art::ad_gauge, 1, {from, y}, {.scale = {(to - from) / gauge_piece, game.AH}});
    canvas.sprite(art::ad_gauge, 0, {from, y}, {.scale = {game.AW, game.AH}});
    canvas.sprite(art::ad_gauge, 2, {to, y}, {.scale = {game.AW, game.AH}});

    // Rounds up, so the count starts at 5, still shows 1 with a single frame left, and reaches 0
    // when no frames remain.
    const int seconds_left = (left + frames_per_second - 1) / frames_per_second;
    canvas.text(std::to_string(seconds_left), {game.CW - 204 * game.AW, y},
                {.size = 24 * game.AH, .colour = colours::plum, .align = Align::centre});
}

}  // namespace tw
