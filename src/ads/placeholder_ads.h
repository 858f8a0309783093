#pragma once

#include <optional>
#include <utility>

#include "ads/ad_client.h"
#include "core/game.h"

namespace tw {

/// An ad client that contacts nobody. On Android it shows plainly labelled placeholders; on desktops, nothing.
/// While a placeholder covers the window the game is held still, as an app is paused under a real ad.
class PlaceholderAds final : public Object, public AdClient {
public:
    static constexpr int video_length = seconds(5);

    PlaceholderAds(Game& owner, Vec2 at);

    void disable_location_permission_check() override {}
    void disable_storage_permission_check() override {}
    void disable_network(std::string_view) override {}
    void initialise(const std::string&, int, bool) override {}
    void show(AdKind kind) override;
    void hide(AdKind kind) override;
    std::vector<AdResult> take_results() override { return std::exchange(results_, {}); }

    /// Takes the pointer, before the game can see it, while an ad covers the window.
    void on_async() override;
    void on_gui_end(Canvas& canvas) override;

private:
    Vec2 close_button() const;
    void end_ad(const char* outcome);
    void draw_banner(Canvas& canvas) const;
    void draw_covering_ad(Canvas& canvas) const;
    void draw_video_gauge(Canvas& canvas) const;

    bool banner_shown_ = false;
    std::optional<AdKind> covering_;
    std::vector<AdResult> results_;
    Timer video_end_{this, [this] { end_ad(video_finished); }};
};

}  // namespace tw
