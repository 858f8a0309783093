#include "ads/placeholder_ads.h"

#include "art/hud.h"
#include "core/depths.h"
#include "core/ui.h"

namespace tw {
namespace {

constexpr Text banner_label{"Placeholder: banner ad", "Заглушка: рекламный баннер"};
constexpr Text full_screen_label{"Placeholder:#full-screen ad", "Заглушка:#полноэкранная реклама"};
constexpr Text video_label{"Placeholder:#rewarded video", "Заглушка:#видео за награду"};

constexpr int close_frame = 2;

}  // namespace

PlaceholderAds::PlaceholderAds(Game& owner, Vec2 at) : Object(owner, at) {
    lasting = true;
    depth = depths::ad;
}

void PlaceholderAds::show(AdKind kind) {
    if (!is_mobile(game)) return;
    if (kind == AdKind::banner || kind == AdKind::top_banner) {
        banner_shown_ = true;
    } else if (!covering_) {
        covering_ = kind;
        if (kind == AdKind::rewarded_video) video_end_.set(video_length);
    }
}

void PlaceholderAds::hide(AdKind kind) {
    if (kind == AdKind::banner || kind == AdKind::top_banner) banner_shown_ = false;
    if (kind == covering_) end_ad("closed");
}

void PlaceholderAds::on_async() {
    if (!covering_) return;
    if (game.input.pressed() && SHSel(game, close_button(), 28 * game.AH) == Hit::held) hide(*covering_);
    game.input.clear_pointer();
}

void PlaceholderAds::on_gui_end(Canvas& canvas) {
    if (covering_) {
        draw_covering_ad(canvas);
    } else if (banner_shown_) {
        draw_banner(canvas);
    }
}

Vec2 PlaceholderAds::close_button() const {
    return {game.W - 44 * game.AH, 44 * game.AH};
}

void PlaceholderAds::end_ad(const char* outcome) {
    if (covering_ == AdKind::rewarded_video) results_.push_back({{rewarded_video_key, outcome}});
    covering_.reset();
    video_end_.cancel();
}

void PlaceholderAds::draw_banner(Canvas& canvas) const {
    const Rect banner = Rect::around({game.CW, 20 * game.AH}, 140 * game.AH, 16 * game.AH);
    canvas.rounded(banner, 8 * game.AH, {colours::cream});
    canvas.rounded(banner, 8 * game.AH, {colours::plum, 1, 2 * game.AH});
    canvas.text(game.tr(banner_label), banner.centre(),
                {.size = 14 * game.AH, .colour = colours::plum, .align = Align::centre});
}

void PlaceholderAds::draw_covering_ad(Canvas& canvas) const {
    const bool is_video = covering_ == AdKind::rewarded_video;
    canvas.rectangle(canvas.window(), {colours::plum});
    canvas.rounded(canvas.window().grown(-12 * game.AH), 24 * game.AH, {colours::cream, 0.5, 2 * game.AH});
    canvas.text(game.tr(is_video ? video_label : full_screen_label), {game.CW, game.CH - 20 * game.AH},
                {.size = 38 * game.AH, .colour = colours::cream, .align = Align::centre, .fit = 0.8 * game.W});
    if (is_video) {
        constexpr Colour gold{255, 215, 114};
        canvas.bar(Rect::around({game.CW, game.CH + 80 * game.AH}, 200 * game.AW, 8 * game.AH),
                   1 - static_cast<double>(video_end_.frames_left()) / video_length, gold, gold);
    }
    canvas.sprite(art::SPHUD, close_frame, close_button(), {.scale = 0.5 * game.AH});
}

}  // namespace tw
