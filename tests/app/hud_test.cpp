/*
 * Runs the game in a simulated window and checks its on-screen controls: which travel buttons are
 * offered where, what can act during a journey, and how icons, numbers, tips and panels share the
 * screen. A test builds a fresh Play, starts it in a room or with a pony put at a chosen spot,
 * then acts through the pointer or sets Game fields directly. It steps frames so that the game can
 * react, and reads back sprites, texts, stored files and state. The travel tests share
 * exits_shown, and one of them takes its cases from the scenery's SVG sources through
 * landmarks_in.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#include "app/hud_buttons.h"
#include "app/room_table.h"
#include "art/hud.h"
#include "core/hint.h"
#include "core/panel.h"
#include "core/playfield.h"
#include "house/door.h"
#include "pony/pony.h"
#include "support/moves.h"
#include "support/play.h"
#include "town/wardrobe_menu.h"

namespace tw {
namespace {

using enum HudIcon;

// The result keeps the order of this list, not the order on the screen, so an expected list must
// follow it: {cave, work} matches and {work, cave} would not. An exit missing from the list would
// go unnoticed by the tests that compare the result.
std::vector<HudIcon> exits_shown(Play& play) {
    std::vector<HudIcon> shown{door,     home,       beach,  cave, work,      food,
                               hat_shop, barbershop, street, dive, ice_cream, clothes_shop};
    std::erase_if(shown, [&](HudIcon icon) { return !play.shows(icon); });
    return shown;
}

// The comparison with `offered` is exact, so an extra button fails a case just as a missing one
// does. The room must then change within 60 frames of the tap.
TEST(TravelButtons, EachExitShowsInItsZoneAndTakesThePonyOnlyToAWorldRoom) {
    const struct {
        Location from;
        double x;
        std::vector<HudIcon> offered;
        Room to;
    } cases[]{
        {Location::home, 2080, {door}, Room::room_street},
        {Location::street, 2300, {home}, Room::room_game},
        {Location::street, 2900, {cave, work}, Room::room_cwork},
        {Location::street, 3476, {barbershop}, Room::room_barbershop},
        {Location::street, 4096, {food}, Room::room_shop},
        {Location::street, 4716, {hat_shop}, Room::room_hatshop},
        {Location::street, 5200, {beach}, Room::room_beach},
        {Location::beach, 2300, {street}, Room::room_street},
        {Location::beach, 2900, {clothes_shop}, Room::room_clothshop},
        {Location::beach, 3400, {ice_cream}, Room::room_icecream},
        {Location::beach, 5000, {dive}, Room::room_underwater},
        {Location::barbershop, 2300, {street}, Room::room_street},
    };
    for (const auto& [from, x, offered, to] : cases) {
        SCOPED_TRACE(x);
        Play play;
        play.start_with_pony(from, {x, 2310});
        ASSERT_EQ(exits_shown(play), offered);
        // Where two exits are offered, the first is followed. At x 2900 in the street that is the
        // cave; the work button is checked there for its presence alone.
        play.tap(offered.front());
        ASSERT_TRUE(play.until([&, there = to] { return play.game().in(there); }, 60));

        // A room without a location of its own yields an empty optional here, and the saved layer
        // is then expected to stay the one the pony set out from.
        const Location lives_in = location_of(to).value_or(from);
        EXPECT_EQ(play.stored("saves/pony_nTest.pony", "DATA", "layer"), static_cast<int>(lives_in));
        // A pony that comes into a world room is expected at one fixed arrival point, whichever
        // exit it took. The home room is left out of this check.
        if (is_world_room(to) && to != Room::room_game) {
            EXPECT_EQ(play.pony().pos, (Vec2{2371, 2200}));
        }
    }
}

// The first press starts a journey that is still running while the camera looks elsewhere. The
// second press on the same exit must restart its time without making a second pony or spoiling the
// saved layer.
TEST(TravelButtons, OnTheWayOutNoOtherButtonActsButTheSameExitSetsOffAgain) {
    Play play;
    const std::string file = play.start_with_pony(Location::street, {barber_stall.x, 2310});
    Game& game = play.game();
    play.tap(barbershop);
    tap_focus_button(play);
    EXPECT_FALSE(game.interactive_pony) << "the action bar would hide the way on in the next room";
    // The player lets go of the pony and looks along the street, where the beach is offered.
    game.isCameraMode = true;
    // At this end of the street the beach button is drawn, so the taps below hit a visible exit
    // and its lack of effect means something.
    game.camera.x = 9000;
    play.frames();
    ASSERT_EQ(exits_shown(play), std::vector{beach});
    for (const HudIcon button : {beach, main_menu, inventory, camera}) play.tap(button);
    // One condition for each kind of tap: the beach or the main menu would change the room, the
    // camera button would end camera mode, and the inventory button would open its panel.
    EXPECT_TRUE(game.in(Room::room_street) && game.isCameraMode && !is_open(game, PanelKind::inventory));

    game.camera.x = barber_stall.x;
    play.frames(30);
    play.tap(barbershop);
    // If the first press still set the time, the 30 frames above would count towards its second
    // and the room would have changed before this check. The change must come in the three frames
    // that follow.
    play.frames(seconds(1) - 3);
    EXPECT_TRUE(game.in(Room::room_street)) << "the second press gives the fade a new second";
    ASSERT_TRUE(play.until([&] { return game.in(Room::room_barbershop); }, 3));
    EXPECT_EQ(game.count<o_pony>(), 1);
    EXPECT_EQ(play.stored(file, "DATA", "layer"), static_cast<int>(Location::barbershop));
}

// The journey is run twice with the same steps. The first run counts the frames to the change of
// room, and the second uses that count to place a press exactly on it, so the test relies on both
// runs taking equally long.
TEST(TravelButtons, APressInTheFrameOfTheArrivalSendsThePlayerNowhereElse) {
    const auto set_off = [](Play& play) {
        play.start_with_pony(Location::street, {barber_stall.x, 2310});
        play.tap(barbershop);
    };
    // How many frames after the press the room changes.
    int journey = 0;
    {
        Play play;
        set_off(play);
        // Stepping one frame at a time makes the count exact. The limit of two seconds ends the
        // loop if the room is never reached.
        for (; journey < seconds(2) && !play.game().in(Room::room_barbershop); ++journey) play.frames();
    }
    // The second run waits two frames less than the journey, so the count has to be larger than
    // that.
    ASSERT_GT(journey, 2);

    Play play;
    set_off(play);
    // The main menu's button goes down in the frame in which the journey's second is up.
    play.frames(journey - 2);
    // The two frames held back are used up by this move and the press. The pointer must therefore
    // be in place before the button goes down, and nothing may step a frame in between.
    play.move_to(play.sprites(art::SPHUD, static_cast<int>(main_menu)).at(0).at);
    play.press();
    EXPECT_TRUE(play.game().in(Room::room_barbershop));
}

// The camera is sent to one end of the room and then, in the street, to the other, and a frame
// passes before the exits are read. The exact lists also show that even a 3840 wide window offers
// one exit at a time there.
TEST(TravelButtons, NoWindowIsSoWideThatTheCameraCannotReachTheExits) {
    for (const double width : {1280, 1920, 2560, 3840}) {
        Play play({.window = {width, 1080}});
        play.start_in(Room::room_barbershop);
        EXPECT_THAT(exits_shown(play), testing::IsEmpty());
        play.game().camera.x = 0;
        play.frames();
        EXPECT_EQ(exits_shown(play), std::vector{street}) << width;

        play.enter(Room::room_street);
        play.game().camera.x = 9000;
        play.frames();
        EXPECT_EQ(exits_shown(play), std::vector{beach}) << width;
        play.game().camera.x = 0;
        play.frames();
        EXPECT_EQ(exits_shown(play), std::vector{home}) << width;
    }
}

TEST(TravelButtons, NoWindowIsSoNarrowThatTheFrontDoorIsOutOfSight) {
    for (const Vec2 window : {Vec2{800, 500}, Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{800, 1080}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Play play({.window = window});
        play.start_in(Room::room_game);
        play.grab(play.pony());
        play.carry_to({2050, 2200});
        play.release();
        EXPECT_TRUE(play.until([&] { return play.shows(door); }, seconds(2)));
        // The outline is relative to the door's place, so their sum is the door's left edge in the
        // room. The view has to begin at or before that edge, or part of the door would be cut
        // off.
        EXPECT_LE(play.game().visible_area().left, o_home_door::place.x + o_home_door::outline.left);
    }
}

// The scenery marks each landmark that stands for an exit, as data-exit="<icon>" data-front="<from> <to>" on a group
// placed by translate(x y): a pony anywhere along the stretch in front of it must be offered that exit.
struct Landmark {
    // The icon's name as the scenery spells it, which the test looks up in its `icons` map.
    std::string exit;
    double x;
    // Offsets from x, not positions in the room. With x 2900, a front of -200 to 150 stands for
    // the stretch from 2700 to 3050.
    double front_from, front_to;
};

// Scans the text without an XML parser, so the scenery must keep to a form: double quotes, the
// three attributes in one tag that opens with "<g ", and no '>' inside an attribute's value. A
// landmark that lacks one of the attributes throws instead of being skipped.
std::vector<Landmark> landmarks_in(const std::string& svg) {
    // The value of an attribute in the tag that holds `at`, as the text after its name and quote.
    const auto value = [&](std::size_t tag, std::size_t tag_end, std::string_view attribute) {
        // The search runs on to the end of the document, so a hit at or past tag_end belongs to a
        // later tag and counts as missing. An attribute found nowhere gives npos, which is never
        // below tag_end and ends the same way.
        const std::size_t found = svg.find(attribute, tag);
        // Points into the buffer of `svg` itself, so it holds as long as that string is neither
        // changed nor destroyed.
        return found < tag_end ? svg.c_str() + found + attribute.size() : nullptr;
    };
    std::vector<Landmark> found;
    for (std::size_t at = svg.find("data-exit=\""); at != std::string::npos; at = svg.find("data-exit=\"", at + 1)) {
        // The marker may stand anywhere in its tag, so the start is looked for backwards from it
        // and the end forwards.
        const std::size_t tag = svg.rfind("<g ", at), tag_end = svg.find('>', at);
        const char* translate = value(tag, tag_end, "transform=\"translate(");
        const char* exit = value(tag, tag_end, "data-exit=\"");
        const char* front = value(tag, tag_end, "data-front=\"");
        if (!translate || !exit || !front) throw std::runtime_error("a landmark lacks its place or its front");
        char* after = nullptr;
        // The name stops at its closing quote. strtod stops at the first character that cannot
        // belong to a number, so "2900 2310)" gives 2900 and the y is ignored.
        Landmark landmark{std::string(exit, std::strchr(exit, '"')), std::strtod(translate, nullptr), 0, 0};
        // strtod leaves `after` just behind the first number, and the second call skips the space
        // there. From "-200 150" come -200 and then 150.
        landmark.front_from = std::strtod(front, &after);
        landmark.front_to = std::strtod(after, nullptr);
        found.push_back(landmark);
    }
    return found;
}

// Puts a pony at both ends of each landmark's stretch, where a zone that is too short would show
// first. Points between the ends are not tried.
TEST(TravelButtons, APonyInFrontOfAnyLandmarkOfAnExitIsOfferedIt) {
    // A landmark whose name is not in this map makes at() throw, so a new exit in these three
    // sceneries has to be entered here too.
    const std::map<std::string, HudIcon> icons{
        {"home", home},     {"cave", cave}, {"work", work},           {"beach", beach},
        {"street", street}, {"dive", dive}, {"ice_cream", ice_cream}, {"clothes_shop", clothes_shop}};
    const struct {
        const char* scenery;
        Location location;
        std::size_t landmarks;
    } rooms[]{{"_street.svg", Location::street, 4},
              {"_beach.svg", Location::beach, 5},
              {"_barbershop.svg", Location::barbershop, 1}};
    for (const auto& [scenery, location, landmarks] : rooms) {
        std::ifstream file{std::string(ART_SOURCES_DIR) + "/backdrops/" + scenery};
        // The braces build the whole file into a temporary string. The landmarks own copies of
        // their names, so they outlive it.
        const std::vector<Landmark> marks = landmarks_in({std::istreambuf_iterator<char>(file), {}});
        for (const Landmark& mark : marks) {
            const HudIcon icon = icons.at(mark.exit);
            for (const double side : {mark.front_from, mark.front_to}) {
                const double x = mark.x + side;
                SCOPED_TRACE(testing::Message() << scenery << " " << mark.exit << " at " << x);
                Play play;
                play.start_with_pony(location, {x, 2310});
                EXPECT_TRUE(play.shows(icon));
            }
        }
        // A file that cannot be opened reads as empty text and gives no landmarks, and the loop
        // above would then check nothing. The count turns that into a failure.
        EXPECT_EQ(marks.size(), landmarks) << scenery;
    }
}

TEST(Hud, NoCounterIconCoversItsNumberInAnyShapeOfWindow) {
    for (const Vec2 window : {Vec2{1280, 800}, Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{850, 1080}}) {
        Play play({.window = window});
        play.start_in(Room::room_street);
        // The numbers are found later by their text alone, so the two counters need different
        // values.
        play.game().money = 20487;
        play.game().rubins = 7;
        play.frames();
        const std::vector<TextDraw> texts = play.texts();
        for (const auto& [icon, number] : {std::pair{0, "20487"}, std::pair{1, "7"}}) {
            const SpriteDraw drawn = play.sprites(art::SPMoneyIcons, icon).at(0);
            // Frame bounds are relative to the sprite's own origin, so they are scaled first and
            // moved to the drawn place afterwards. The horizontal scale serves for both
            // directions.
            const Rect picture = art::SPMoneyIcons.bounds(icon).scaled(drawn.look.scale.x).moved(drawn.at);
            const auto text = std::ranges::find(texts, number, &TextDraw::text);
            ASSERT_NE(text, texts.end());
            const double middle = play.game().canvas.measure(number, text->at, text->style).centre().x;
            // The coin stands before its number, the star after.
            EXPECT_FALSE(picture.left < middle && middle < picture.right)
                << number << " in " << window.x << "x" << window.y;
        }
    }
}

TEST(Hud, AStarCountOfAnyLengthKeepsClearOfTheButtonsBesideIt) {
    const auto bounds = [](const SpriteDraw& drawn) {
        return drawn.sheet->bounds(drawn.frame).scaled(drawn.look.scale.x).moved(drawn.at);
    };
    for (const bool painting : {false, true}) {
        // 2147483647 is the largest value of a 32-bit signed int and, with ten digits, gives the
        // longest count.
        for (const int stars : {7, 1234, 2147483647}) {
            Play play;
            play.start_in(Room::room_game);
            play.game().rubins = stars;
            if (painting) play.tap(paint);
            play.frames();
            const std::string number = std::to_string(stars);
            const std::vector<TextDraw> texts = play.texts();
            const auto text = std::ranges::find(texts, number, &TextDraw::text);
            ASSERT_NE(text, texts.end());
            const Rect count = play.game().canvas.measure(number, text->at, text->style);
            const Rect star = bounds(play.sprites(art::SPMoneyIcons, 1).at(0));
            for (const SpriteDraw& button : play.sprites(art::SPHUD)) {
                EXPECT_FALSE(bounds(button).overlaps(count) || bounds(button).overlaps(star))
                    << number << (painting ? " while painting" : "") << " under button " << button.frame;
            }
        }
    }
}

TEST(Camera, ShowsTheFloorEvenInTheSmallestWindow) {
    for (const Room room : {Room::room_game, Room::room_street}) {
        Play play({.window = {800, 500}});
        play.start_in(room);
        // y grows downwards, so a bottom edge beyond floor_surface + 50 means that more than 50
        // units of floor are in view.
        EXPECT_GT(play.game().visible_area().bottom, floor_surface + 50);
        play.resize({1280, 800});
        EXPECT_EQ(play.game().visible_area().centre().y, play.game().camera.y);
    }
}

TEST(Hud, InCameraModeTheRoomStaysUnderThePointerAndSlidesOnAfterAFling) {
    Play play;
    play.start_in(Room::room_game);
    play.tap(camera);
    EXPECT_FALSE(play.game().pony_captured);

    play.move_to({900, 200});
    play.press();
    const double grabbed = play.game().pointer_in_room().x;
    // The room point under the pointer was noted at the press. After a drag of 400 pixels to the
    // left the same point must still lie under it, which means the camera moved right by the
    // matching distance.
    play.glide_to({500, 200}, 10);
    play.frames();
    EXPECT_NEAR(play.game().pointer_in_room().x, grabbed, 0.01);

    const double let_go_at = play.game().camera.x;
    // The event is pushed by hand so that the last 50 pixels, from 500 to 450, and the release
    // arrive together. The fling thus starts at a known speed of 50 pixels a frame.
    play.game().input.push({InputEvent::Type::release, Key::left_button, {450, 200}});
    play.frames(300);
    // The slide adds up to four times the last frame's movement, turned into room units by
    // view_scale: at a scale of 1, 4 * 50 = 200. The 300 frames give it time to die out.
    EXPECT_NEAR(play.game().camera.x - let_go_at, 4 * 50 * play.game().view_scale, 1);
}

TEST(Hud, TheRightButtonPansAndPicksThePonyToFollow) {
    Play play;
    play.start_in(Room::room_game);
    play.frames(120);
    play.move_to({1000, 300});
    const double start = play.game().camera.x;
    play.press(Key::right_button);
    play.frames(10);
    play.release(Key::right_button);
    EXPECT_GT(play.game().camera.x, start + 150);
    EXPECT_FALSE(play.game().pony_captured);

    // The pan above let go of the pony. The right button on the pony itself must make the camera
    // follow it again, instead of panning.
    play.tap(play.in_window(play.pony().pos), Key::right_button);
    EXPECT_TRUE(play.game().pony_captured);
}

TEST(Hud, WallAndFloorModeExcludeEachOtherAndEndWithColourMode) {
    Play play;
    play.start_in(Room::room_game);
    play.tap(paint);
    EXPECT_FALSE(play.shows(main_menu) || play.shows(inventory) || play.shows(move_furniture) || play.shows(camera));
    // Wall mode is switched on first so that the tap on floors has something to replace. The
    // second tap on paint then leaves colour mode with floor mode still on.
    play.tap(walls);
    play.tap(floors);
    EXPECT_TRUE(play.game().isFloorMode && !play.game().isWallMode);
    play.tap(paint);
    EXPECT_FALSE(play.game().isFloorMode);
}

TEST(Hud, TakesNoPressesThroughTheCreationScreen) {
    Play play;
    play.launch();
    play.enter(Room::room_game);
    ASSERT_TRUE(is_open(play.game(), PanelKind::creation));
    play.tap(in_window(play.game(), {grid::R1, grid::bottom_row}));
    // The press went to a place in the button grid. Had it reached the display below, colour mode
    // would be on.
    EXPECT_FALSE(play.game().isColorMode);
}

TEST(Hud, ATipThatFallsDueWaitsBehindTheFurnitureCatalogue) {
    Play play;
    play.start_in(Room::room_game);
    play.tap(furniture);
    play.frames(120);
    const std::vector<TextDraw> texts = play.texts();
    const auto tip = std::ranges::find(texts, "Tip: ", &TextDraw::text);
    const auto title = std::ranges::find(texts, "Furniture", &TextDraw::text);
    // Texts come in the order they are drawn, so a tip before the title lies behind it. A missing
    // tip would equal the end and fail the first comparison; a missing title is what the second
    // one catches.
    EXPECT_TRUE(tip < title && title != texts.end());
}

TEST(Hud, TheFurnitureCatalogueClosesTheInventoryThatAWideWindowLeavesBesideItsButton) {
    Play play({.window = {1920, 1080}});
    play.start_in(Room::room_game);
    play.tap(inventory);
    play.frames(30);
    ASSERT_TRUE(is_open(play.game(), PanelKind::inventory));
    play.tap(furniture);
    EXPECT_TRUE(is_open(play.game(), PanelKind::furniture_menu));
    EXPECT_FALSE(is_open(play.game(), PanelKind::inventory));
}

TEST(Hud, ATipWaitsUntilTheWardrobeIsClosed) {
    Play play;
    play.start_in(Room::room_game);
    tap_focus_button(play);
    auto& wardrobe = play.game().create<o_clothmenu>();
    create_hint(play.game(), "Wait");
    // The same wait is used with the wardrobe open and after it is destroyed, so the open wardrobe
    // is what holds the tip back and not a lack of time.
    play.frames(60);
    EXPECT_FALSE(play.shows(art::tip_card));
    wardrobe.destroy();
    play.frames(60);
    EXPECT_TRUE(play.shows(art::tip_card));
}

TEST(ActionBar, ReplacesTheHudInFocusModeAndOffersAReleaseOnlyWithASecondPony) {
    Play play;
    play.start_in(Room::room_game);
    play.frames(120);
    tap_focus_button(play);
    EXPECT_TRUE(play.shows(hats) && !play.shows(main_menu) && !play.shows(release));
    play.game().create<o_pony>({5000, 2200});
    play.frames();
    EXPECT_TRUE(play.shows(release));

    // An odd number of taps leaves the talk panel open, so the close button below has to shut both
    // the panel and the bar.
    for (const bool open : {true, false, true}) {
        play.tap(talk);
        EXPECT_EQ(is_open(play.game(), PanelKind::talk), open);
    }
    play.tap(HudIcon::close);
    EXPECT_FALSE(is_open(play.game(), PanelKind::talk) || play.pony().interactive_mode);
    EXPECT_TRUE(play.shows(main_menu));
}

}  // namespace
}  // namespace tw
