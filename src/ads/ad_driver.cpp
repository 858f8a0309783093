/*
 * Starts the ad client through a one-frame timer, asks for a configuration page if a host is
 * configured, and turns game events into show and hide calls. on_async() brings in both kinds of
 * answer: HTTP replies go to take_configuration(), and finished videos lead to pay_for_video().
 * Two flags named adsInit guard the way: the driver's own, read by may_show_ads(), and the game's,
 * set when the network is initialised.
 */
#include "ads/ad_driver.h"

#include "core/panel.h"
#include "platform/net/http.h"
#include "platform/net/json.h"

namespace tw {
namespace {

constexpr const char* configuration_page =
    "/quillmoss-guard/index.php?gameID=game_tumblewick_2&outputType=plain&adType=game_platform_appodeal";
constexpr const char* our_platform_type = "game_platform_appodeal";

constexpr const char* unwanted_partners[]{"admob",    "vungle", "chartboost", "unity_ads",
                                          "mobvista", "ogury",  "adcolony"};
constexpr int kinds_in_use =
    static_cast<int>(AdKind::full_screen) + static_cast<int>(AdKind::banner) + static_cast<int>(AdKind::rewarded_video);

constexpr int stars_per_video = 10;

}  // namespace

advAppodeal::advAppodeal(Game& owner, Vec2 at, AdClient& client) : AdDriver(owner, at), client_(client) {
    lasting = true;
    runs_while_held = true;  // its timers run whatever is on the screen
    // A driver made after the network has started keeps its own adsInit false, so may_show_ads()
    // refuses its ads.
    if (game.adsInit) return;
    if (!game.config.ad_host.empty()) get = game.http.get("https://" + game.config.ad_host + configuration_page);
    adsInit = true;
    initialisation_.set(1);
}

void advAppodeal::set_top_banner(bool shown) {
    if (!game.adsInit) return;
    if (shown) {
        client_.show(AdKind::top_banner);
    } else {
        client_.hide(AdKind::top_banner);
    }
}

void advAppodeal::on_async() {
    for (const HttpReply& reply : game.http.poll()) take_configuration(reply);
    for (AdResult& result : client_.take_results()) {
        // Looking up a missing key adds an empty string, which differs from video_finished, so
        // other results pay nothing.
        if (result[rewarded_video_key] == video_finished) pay_for_video();
    }
}

void advAppodeal::on_room_start() {
    if (!may_show_ads()) return;
    if (!is_everyday_room(game.room())) {
        client_.hide(AdKind::top_banner);
    } else if (!is_open(game, PanelKind::creation)) {
        client_.show(AdKind::top_banner);
    }
}

void advAppodeal::on_room_end() {
    if (may_show_ads() && is_everyday_room(game.room())) client_.hide(AdKind::banner);
}

void advAppodeal::initialise_network() {
    game.system.debug_log("Appodeal Init...");
    game.adsInit = true;
    client_.disable_location_permission_check();
    client_.disable_storage_permission_check();
    for (const char* partner : unwanted_partners) client_.disable_network(partner);
    client_.initialise(game.config.ad_app_key, kinds_in_use, load_consent(game.saves));
    schedule_timed_ad();
}

void advAppodeal::take_configuration(const HttpReply& reply) {
    // Replies that come after the network has started are dropped. An accepted one sets the
    // one-frame start timer again.
    if (game.adsInit || reply.id != get || !reply.completed) return;
    auto fields = json_string_fields(reply.body);
    if (fields["platform_type"] != our_platform_type) return;
    appKey = fields["general_id"];
    initialisation_.set(1);
}

void advAppodeal::pay_for_video() {
    // The flag is set when the player asks for a video and cleared below, so a second finished
    // result pays nothing: 5 rubins become 15 and stay 15.
    if (!game.isRewarded) return;
    game.rubins += stars_per_video;
    game.save_stats();
    game.isRewarded = false;
}

void advAppodeal::show_timed_ad() {
    show(AdKind::full_screen);
    // Set again even where show() did nothing, so the timer keeps running on desktops too.
    schedule_timed_ad();
}

void advAppodeal::schedule_timed_ad() {
    timed_ad_.set(seconds(game.random.real(150, 210)));
}

bool advAppodeal::may_show_ads() const {
    return adsInit && game.system.os() == Os::android;
}

void advAppodeal::show(AdKind kind) {
    if (may_show_ads()) client_.show(kind);
}

}  // namespace tw
