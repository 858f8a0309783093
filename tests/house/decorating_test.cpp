/*
 * Drives the home's paint mode through taps on buttons, room points and swatches, then checks the
 * outcome in two places: the look stored in the wall sections, and the sprites and boxes of the
 * drawn picture. A tap on a wall, a floor or a piece of furniture makes the selection, and later
 * swatch and pattern taps act on that selection, so the order of presses matters in each test.
 * Helpers run a frame after a button or a pick, but not after a dip. The last test leaves paint
 * mode aside and checks when the sunset gradient is drawn.
 */
#include <gtest/gtest.h>

#include "app/hud_buttons.h"
#include "art/house.h"
#include "house/edit_handle.h"
#include "house/fixture.h"
#include "house/fixture_kinds.h"
#include "house/palette.h"
#include "support/play.h"

namespace tw {
namespace {

constexpr Colour gold{241, 192, 68}, blue{62, 181, 241}, red{206, 78, 92}, green{152, 187, 94};

// The first view of the home shows the bathroom in the middle and the living room on the right.
constexpr std::size_t bathroom = 2, living_room = 3;
// Room points, not window points: pick() converts them with the current view, so they must be on
// screen when they are used.
constexpr Vec2 bathroom_wall{3900, 1600}, bathroom_floor{3900, 2260};
constexpr Vec2 living_room_wall{4560, 1600};

// Each test starts at home with paint mode already on, so pressing HudIcon::paint again inside a
// test turns it off.
class Decorating : public testing::Test {
protected:
    Decorating() {
        play.start_in(Room::room_game);
        play.frames(90);
        press(HudIcon::paint);
    }

    void press(HudIcon icon) {
        play.tap(icon);
        play.frames();
    }

    void pick(Vec2 room_point) {
        play.tap(play.in_window(room_point));
        play.frames();
    }

    // Taps the first swatch with exactly this tint. FAIL() ends only this helper, so a test goes
    // on after a missing swatch with the failure recorded. No frame is run here.
    void dip(Colour colour) {
        for (const SpriteDraw& paint : play.sprites(art::paint_swatch, 1)) {
            if (paint.look.tint == colour) return play.tap(paint.at);
        }
        FAIL() << "no such swatch";
    }

    // The order is that in which the game lists its o_wall objects; the constants bathroom and
    // living_room are indices into it.
    std::vector<SectionLook> looks() {
        std::vector<SectionLook> all;
        for (const o_wall& section : play.game().all<o_wall>()) all.push_back(section.look);
        return all;
    }

    // Picks out the selection frame by its look, a stroked cyan box, because the picture holds
    // other boxes too. Filled boxes have no stroke and are skipped.
    std::vector<Rect> outlines() {
        std::vector<Rect> all;
        for (const Draw& draw : play.picture().world) {
            const auto* box = std::get_if<BoxDraw>(&draw);
            if (box && box->paint.stroke > 0 && box->paint.colour == Colour{0, 255, 255}) all.push_back(box->box);
        }
        return all;
    }

    Play play;
};

// A look lists wall colour, floor colour, wallpaper, overlay and floor pattern. The whole list is
// compared, so a change to a section that was not chosen fails as well.
TEST_F(Decorating, changesOnlyTheChosenWallAndFloorAndKeepsThemForTheNextLaunch) {
    std::vector<SectionLook> expected = looks();
    ASSERT_EQ(expected.at(bathroom), (SectionLook{blue, blue}));

    press(HudIcon::walls);
    pick(living_room_wall);
    dip(gold);
    dip(green);
    press(HudIcon::wallpaper);
    press(HudIcon::overlay);
    press(HudIcon::overlay);
    // The second dip replaces the first, so the wall ends green. One press gives wallpaper 1, two
    // presses give overlay 2, and the red floor is as it was.
    expected[living_room] = {green, red, 1, 2, 0};

    // The swatches and the pattern button lie over other floors, which they must leave alone.
    press(HudIcon::floors);
    pick(bathroom_floor);
    press(HudIcon::floor_pattern);
    dip(red);
    dip(gold);
    expected[bathroom] = {blue, gold, 0, 0, 1};
    EXPECT_EQ(looks(), expected);

    // Once the game has quit, the looks can only come from what was saved.
    play.quit();
    play.start_in(Room::room_game);
    EXPECT_EQ(looks(), expected);
    EXPECT_TRUE(play.shows(art::house_overlay, 2));
    EXPECT_TRUE(play.shows(art::house_wallpaper, 2));
    EXPECT_TRUE(play.shows(art::house_floor, 4));
}

TEST_F(Decorating, patternsWrapRoundAndAreSavedAtOnce) {
    struct Case {
        HudIcon mode, button;
        Vec2 place;
        const char* key;
        std::vector<int> steps;
    };
    // The sections in the keys count from one, so the bathroom, index 2, is number 3. Each list of
    // steps ends at 0, which shows the wrap: three wallpapers, five overlays and two floor
    // patterns.
    for (const Case& test : {
             Case{HudIcon::walls, HudIcon::wallpaper, bathroom_wall, "o_wall3_t", {1, 2, 0}},
             Case{HudIcon::walls, HudIcon::overlay, bathroom_wall, "o_wall3_p", {1, 2, 3, 4, 0}},
             Case{HudIcon::floors, HudIcon::floor_pattern, bathroom_floor, "o_floor3_t", {1, 0}},
         }) {
        press(test.mode);
        // The pattern button appears only once a section has been picked.
        EXPECT_FALSE(play.shows(test.button)) << test.key;
        pick(test.place);
        for (const int step : test.steps) {
            press(test.button);
            EXPECT_EQ(play.stored("saves/env.bin", "DATA", test.key), step) << test.key;
        }
        // The mode buttons toggle. Without this press, the next case with the same mode would
        // switch it off instead of on.
        press(test.mode);
    }
}

TEST_F(Decorating, outlineAndPaletteLastAsLongAsTheSelection) {
    press(HudIcon::walls);
    // A floor point selects nothing in wall mode.
    pick(bathroom_floor);
    EXPECT_TRUE(outlines().empty());
    EXPECT_FALSE(play.shows(art::paint_swatch));

    // The second pick replaces the first, so one outline is left and it is round the bathroom
    // wall.
    pick(living_room_wall);
    pick(bathroom_wall);
    ASSERT_EQ(outlines().size(), 1);
    EXPECT_TRUE(outlines()[0].contains(bathroom_wall));
    EXPECT_EQ(play.sprites(art::paint_swatch, 1).size(), 8);

    press(HudIcon::floors);
    EXPECT_TRUE(outlines().empty());
    EXPECT_FALSE(play.shows(art::paint_swatch));

    pick(bathroom_floor);
    // Puts the toilet right behind a swatch. The tap must reach the palette alone, which shows in
    // the floor keeping its outline.
    const Vec2 swatch = play.game().view.to_room(play.sprites(art::paint_swatch, 0).front().at);
    find_fixture(play.game(), Piece::toilet)->pos = swatch;
    dip(gold);
    ASSERT_EQ(outlines().size(), 1);
    EXPECT_TRUE(outlines()[0].contains(bathroom_floor));

    // Paint mode goes off and on again, and the old selection must not come back with it.
    press(HudIcon::paint);
    press(HudIcon::paint);
    EXPECT_TRUE(outlines().empty());
    EXPECT_FALSE(play.shows(art::paint_swatch));
}

TEST_F(Decorating, furnitureIsPaintedExceptInWallMode) {
    const std::vector<SectionLook> before = looks();
    constexpr Vec2 on_bath{4080, 2070};
    const Fixture* bath = play.game().at<Fixture>(on_bath);
    ASSERT_TRUE(bath);

    // In wall mode a tap on furniture selects neither the piece nor a section; the second press of
    // the button below ends that mode.
    press(HudIcon::walls);
    pick(on_bath);
    pick(find_fixture(play.game(), Piece::toilet)->pos);
    EXPECT_FALSE(play.game().objectReference);
    EXPECT_FALSE(play.shows(art::paint_swatch));

    press(HudIcon::walls);
    pick(on_bath);
    dip(green);
    EXPECT_EQ(bath->color, green);

    // In floor mode the bath takes the pick instead of the floor under it, so the pattern press
    // has no section to change.
    press(HudIcon::floors);
    pick(on_bath);
    press(HudIcon::floor_pattern);
    EXPECT_EQ(looks(), before);
}

TEST_F(Decorating, aSwatchPaintsTheChosenPieceAndNeverWhatLiesBehindThePalette) {
    constexpr Vec2 on_bath{4080, 2070};
    for (const Piece behind : {Piece::chair, Piece::toilet}) {
        SCOPED_TRACE(fixture_kinds[behind].picture.name);
        Fixture& bath = *play.game().at<Fixture>(on_bath);
        Fixture& hidden = *find_fixture(play.game(), behind);
        pick(on_bath);
        hidden.pos = play.game().view.to_room(play.sprites(art::paint_swatch, 1).front().at);
        const Colour before = hidden.color;

        // Several dips in a row, since the first could paint the right piece and still hand the
        // selection to the hidden one.
        dip(gold);
        dip(green);
        dip(blue);
        EXPECT_EQ(bath.color, blue);
        EXPECT_EQ(hidden.color, before);
        EXPECT_EQ(play.game().objectReference.get(), &bath);
        // Back to its own place, so that the next round has only its own piece behind the palette.
        hidden.pos = default_placement(behind).place;
    }
}

TEST_F(Decorating, aToiletOrFridgeThatOutlinesItselfIsWhatTheNextSwatchPaints) {
    constexpr Vec2 on_bath{4080, 2070};
    for (const Piece piece : {Piece::toilet, Piece::fridge}) {
        SCOPED_TRACE(fixture_kinds[piece].picture.name);
        const Fixture& fixture = *find_fixture(play.game(), piece);
        pick(on_bath);
        // Near enough for it to answer, on nothing that the pick could take.
        const Vec2 nearby = fixture.pos + Vec2{150, -100};
        ASSERT_FALSE(play.game().at<Fixture>(nearby));
        for (const Key button : {Key::left_button, Key::middle_button}) {
            // Selecting the bath first means that the selection has to move to the toilet or
            // fridge for the next dip to land there.
            pick(on_bath);
            play.move_to(play.in_window(nearby));
            play.stroke(button);
            play.frames();
            ASSERT_EQ(play.game().objectReference.get(), &fixture);
            EXPECT_EQ(play.sprites(fixture_kinds[piece].outline).at(0).look.tint, (Colour{0, 255, 255}));
            // A different colour for each button, so the second check cannot pass on paint left
            // from the first.
            dip(button == Key::left_button ? red : gold);
            EXPECT_EQ(fixture.color, button == Key::left_button ? red : gold);
        }
        EXPECT_NE(play.game().at<Fixture>(on_bath)->color, red);
    }
}

TEST(House, showsTheSunsetBeyondItsEndsAtHighQualityOnly) {
    Play play;
    play.start_in(Room::room_game);
    play.game().isCameraMode = true;
    // The gradient has to be the very first thing drawn in the world, behind all else. The frames
    // let the picture catch up with the new camera and quality.
    const auto sunset_from = [&](double camera_x, Quality quality) {
        play.game().game_quailty = quality;
        play.game().camera.x = camera_x;
        play.frames(3);
        return std::holds_alternative<GradientDraw>(play.picture().world.at(0));
    };
    EXPECT_FALSE(sunset_from(4096, Quality::high));
    EXPECT_TRUE(sunset_from(2486, Quality::high));
    EXPECT_TRUE(sunset_from(6828, Quality::high));
    EXPECT_FALSE(sunset_from(6828, Quality::low));
    // At low quality the house itself is still drawn, so the gradient is not missing merely
    // because the picture is empty.
    EXPECT_TRUE(play.shows(art::bedroom_details));
}

}  // namespace
}  // namespace tw
