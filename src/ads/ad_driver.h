#pragma once

#include <string>

#include "ads/ad_client.h"
#include "core/ad_services.h"

namespace tw {

struct HttpReply;

/// The one object that commands the ad network. It initialises the client on every platform, shows ads on Android
/// only, and pays for a rewarded video that the player asked for.
class advAppodeal final : public AdDriver {
public:
    advAppodeal(Game& owner, Vec2 at, AdClient& client);

    void show_ad_after_play() override { ad_after_play_.set(10); }
    void request_video(int frames) override { video_request_.set(frames); }
    void set_top_banner(bool shown) override;

    void on_async() override;
    void on_room_start() override;
    void on_room_end() override;

    /// The key of an accepted configuration reply. The client is always given the configured one.
    std::string appKey;

private:
    void initialise_network();
    void take_configuration(const HttpReply& reply);
    void pay_for_video();
    void show_timed_ad();
    void schedule_timed_ad();
    bool may_show_ads() const;
    void show(AdKind kind);

    AdClient& client_;
    bool adsInit = false;  ///< The driver has started. That the network has is the game's flag of the same name.
    int get = 0;           ///< The identifier of the configuration request.

    Timer timed_ad_{this, [this] { show_timed_ad(); }};
    Timer ad_after_play_{this, [this] { show(AdKind::full_screen); }};
    Timer video_request_{this, [this] { show(AdKind::rewarded_video); }};
    Timer initialisation_{this, [this] { initialise_network(); }};
};

}  // namespace tw
