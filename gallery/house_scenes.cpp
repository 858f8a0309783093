/*
 * Photographs the house: its rooms, new paint, the hose in hand, and two long surveys of paints
 * and of seats in a wide window. The Screen scenes run once for each language, while the two House
 * tests hand their picture straight to the free shoot and put the paint, camera place or model in
 * the file name. Each survey plays one game throughout, so a round has to overwrite or destroy
 * what the last one left.
 */
#include "app/hud_buttons.h"
#include "art/house.h"
#include "gallery.h"
#include "house/edit_handle.h"
#include "house/fixture.h"
#include "house/fixture_kinds.h"
#include "house/hose.h"
#include "house/palette.h"
#include "pony/pony.h"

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
    // The swatch is tapped where it was last drawn, so a frame has to pass after the wall is
    // tapped. Of several matching sprites, back() takes the one drawn last.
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

namespace {

/// A wide window, which shows the whole house in three pictures.
void view_the_house_from_afar(Play& play) {
    play.start_in(Room::room_game);
    play.resize({2560, 800});
    play.game().destroy_all<o_pony>();
    play.game().isCameraMode = true;
    play.frames(30);
}

}  // namespace

// Every section and every tinted piece in one paint, with the patterns taking turns.
TEST(House, in_every_paint) {
    Play play;
    view_the_house_from_afar(play);
    Game& game = play.game();
    // Numbers the colours, and picks the patterns by remainder, so lists of different lengths each
    // wrap round on their own. With 4 wallpapers, paint 5 would take wallpaper 1.
    int paint = 0;
    for (const Colour colour : swatch_colours) {
        for (o_wall& section : game.all<o_wall>()) {
            section.look = {colour, colour, paint % wallpaper_count, paint % overlay_count,
                            paint % floor_pattern_count};
        }
        for (Fixture& fixture : game.all<Fixture>()) fixture.color = colour;
        // The three camera places are 2171 apart, and the first and last are those of the kitchen
        // and the bedroom above.
        for (const int x : {2486, 4657, 6828}) {
            game.camera.x = x;
            play.frames(2);
            shoot(play.picture(), "house_paint_" + std::to_string(paint) + "_" + std::to_string(x));
        }
        ++paint;
    }
}

// Ponies of four ages side by side on four copies of each seat.
TEST(House, every_seat_at_every_age) {
    constexpr std::array years{0.3, 1.2, 2.0, 2.5};
    Play play;
    view_the_house_from_afar(play);
    Game& game = play.game();
    const std::pair<Piece, Pose> seats[]{{Piece::chair, Pose::sit_on_chair},
                                         {Piece::toilet, Pose::sit_on_toilet},
                                         {Piece::bath, Pose::on_bath},
                                         {Piece::bed, Pose::on_bed}};
    for (const auto& [piece, pose] : seats) {
        for (int model = 0; model < model_count[piece]; ++model) {
            game.destroy_all<Fixture>();
            game.destroy_all<o_pony>();
            play.frames();
            // Steps of 600 put the four seats at 3750, 4350, 4950 and 5550. Their middle is 4650,
            // where the camera is set below, so a change to the start, the step or the ages needs
            // a new camera place.
            double x = 3750;
            for (const double year : years) {
                const Vec2 seat{x, default_placement(piece).place.y};
                game.create<Fixture>(seat, piece, model);
                auto& pony = game.create<o_pony>(seat);
                // Assigning through the base reference replaces the pony's StateRecord part and
                // leaves what o_pony adds as create made it. The fields set below must follow, or
                // this could overwrite them.
                static_cast<StateRecord&>(pony) = {test_pony(year)};
                pony.Side = false;
                pony.Side_timelast = 10'000;
                pony.Animation = pose;
                pony.is_ragdoll = false;
                x += 600;
            }
            game.camera.x = 4650;
            play.frames(90);
            shoot(play.picture(),
                  "seated_" + std::string(fixture_kinds[piece].picture.name) + "_" + std::to_string(model));
        }
    }
}

}  // namespace tw
