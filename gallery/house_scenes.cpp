#include "app/hud_buttons.h"
#include "art/house.h"
#include "gallery.h"
#include "house/hose.h"

namespace tw {

TEST_P(Screen, house_rooms) {
    play.start_in(Room::room_game);
    play.resize({1920, 1080});
    play.frames(90);
    play.game().isCameraMode = true;
    for (const auto& [name, x] : {std::pair{"kitchen", 2486}, {"living_room", 5180}, {"bedroom", 6828}}) {
        play.frames();
        play.game().camera.x = x;
        play.frames(2);
        shoot(std::string("house_") + name);
    }
}

TEST_P(Screen, house_painting) {
    const auto press = [&](HudIcon icon) {
        play.tap(icon);
        play.frames();
    };
    play.start_in(Room::room_game);
    play.frames(90);
    press(HudIcon::paint);
    press(HudIcon::floors);
    play.tap(play.in_window({3900, 2260}));
    press(HudIcon::floor_pattern);
    shoot("house_floor");

    press(HudIcon::walls);
    play.tap(play.in_window({3900, 1600}));
    play.frames();
    play.tap(play.sprites(art::paint_swatch, 0).back().at);
    for (const HudIcon icon : {HudIcon::wallpaper, HudIcon::overlay, HudIcon::overlay}) press(icon);
    shoot("house_wall");
}

TEST_P(Screen, house_hose) {
    play.start_in(Room::room_game);
    play.frames(90);
    play.grab(*play.game().first<o_home_hoseHEAD>());
    play.glide_in_room({4090, 1820}, 20);
    play.frames(60);
    shoot("house_hose");
}

}  // namespace tw
