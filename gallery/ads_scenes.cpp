/*
 * Plays the street as on an Android system and pictures the banner, the offer, the video and a
 * full-screen ad, one after another in a single game.
 */
#include "ads/placeholder_ads.h"
#include "art/ads.h"
#include "art/hud.h"
#include "gallery.h"

namespace tw {

TEST_P(Screen, ads) {
    play.system.os_type = Os::android;
    play.start_in(Room::room_street);
    play.frames(60);
    shoot("ads-banner");
    play.tap(art::SPMoneyIcons, 2);
    shoot("ads-offer");
    play.tap(art::video_button, 0);
    play.frames(120);
    shoot("ads-video");
    play.frames(PlaceholderAds::video_length);
    play.game().first<PlaceholderAds>()->show(AdKind::full_screen);
    play.frames();
    shoot("ads-full-screen");
}

}  // namespace tw
