/*
 * Checks how furniture is lifted, carried, refused, put down, stored and rebuilt. Most tests turn
 * on movement mode, press on a piece and move the pointer, then read the piece's position, its
 * isMoving flag and the tint of its outline: green where it may stand, red where it may not, cyan
 * when it is not held. A refused drop leaves the piece in hand with the button up, so a later
 * stroke tries again. Tests that restart the game check what reached the disk.
 */
#include "house/fixture.h"

#include <gtest/gtest.h>

#include "house/bath_layer.h"
#include "house/section.h"
#include "pony/pony.h"
#include "support/play.h"

namespace tw {
namespace {

constexpr Colour cyan{0, 255, 255};

// With no captured pony the camera has nothing to follow, so it stays where point_at() puts it.
class Fixtures : public testing::Test {
protected:
    Fixtures() {
        play.start_in(Room::room_game);
        game().pony_captured = nullptr;
    }

    Game& game() { return play.game(); }
    // Looks the piece up afresh at each call, so it still works after a restart, when earlier
    // references are dead. The piece must exist.
    Fixture& the(Piece piece) { return *find_fixture(game(), piece); }

    /// Brings a point of the room into the middle of the window and points at it.
    void point_at(Vec2 point) {
        // The frame runs between moving the camera and converting the point, so that in_window()
        // works with the moved view.
        game().camera.x = point.x;
        play.frames();
        play.move_to(play.in_window(point));
    }
    // Leaves the button down, so the piece stays in hand until the test releases it. The offset
    // holds it away from its own position.
    void pick_up(Piece piece, Vec2 offset = {}) {
        game().isMovementMode = true;
        point_at(the(piece).pos + offset);
        play.press();
    }
    // The extra frame lets the held piece follow the pointer before anything is checked.
    void carry_to(Vec2 point) {
        point_at(point);
        play.frames();
    }
    Colour outline_of(Piece piece) { return play.sprites(fixture_kinds[piece].outline).at(0).look.tint; }

    Play play;
};

// Held 125 above or below its position, a piece must not jump to the pointer: after the release it
// may be less than 6 from where it started.
TEST_F(Fixtures, EveryPieceOfANewHomeCanBeLiftedAndPutBackWhereverItIsHeld) {
    ASSERT_EQ(game().count<Fixture>(), piece_count);
    for (int index = 0; index < piece_count; ++index) {
        const auto piece = static_cast<Piece>(index);
        for (const double height : {-125.0, 0.0, 125.0}) {
            SCOPED_TRACE(testing::Message() << "piece " << index << " held at " << height);
            pick_up(piece, {0, height});
            ASSERT_TRUE(the(piece).isMoving);
            EXPECT_EQ(outline_of(piece), colours::green);
            play.release();
            ASSERT_FALSE(the(piece).isMoving);
            EXPECT_EQ(outline_of(piece), cyan);
            EXPECT_LT(distance(the(piece).pos, default_placement(piece).place), 6);
        }
    }
}

// Pieces pile up as they are created, and each new one is tested against those already there, so
// every pair of models from different pieces is met. Models of one piece share a place and are
// skipped, which also leaves out the new piece itself.
TEST_F(Fixtures, NoModelStandsOnAnotherAtTheirFirstPlaces) {
    game().destroy_all<Fixture>();
    for (int index = 0; index < piece_count; ++index) {
        const auto piece = static_cast<Piece>(index);
        for (int model = 0; model < fixture_kinds[piece].outline.frames(); ++model) {
            const Fixture& added = game().create<Fixture>(default_placement(piece).place, piece, model);
            for (const Fixture& other : game().all<Fixture>()) {
                EXPECT_FALSE(other.piece != piece && other.box().overlaps(added.box()))
                    << fixture_kinds[piece].picture.name << ' ' << model << " on "
                    << fixture_kinds[other.piece].picture.name << ' ' << other.model;
            }
        }
    }
}

TEST_F(Fixtures, ADropOnAnotherPieceIsRefusedUntilAFreePlaceIsFound) {
    pick_up(Piece::chair);
    // The wardrobe's place is taken, so the release does not put the chair down. It stays in hand,
    // turns red and has a lower depth than the table, which draws it in front.
    carry_to(the(Piece::wardrobe).pos);
    play.release();
    EXPECT_TRUE(the(Piece::chair).isMoving);
    EXPECT_EQ(outline_of(Piece::chair), colours::red);
    EXPECT_LT(the(Piece::chair).depth, the(Piece::table).depth);

    play.stroke(Key::left_button);
    EXPECT_FALSE(the(Piece::wardrobe).isMoving) << "only one piece is held at a time";

    // The pointer goes past both ends, but x stops at 7100 and 2415. The height stays 2069
    // although the pointer is at 2000, because a held chair moves only sideways.
    carry_to({7400, 2000});
    EXPECT_EQ(the(Piece::chair).pos, (Vec2{7100, 2069}));
    carry_to({1900, 2000});
    EXPECT_EQ(the(Piece::chair).pos, (Vec2{2415, 2069}));

    carry_to({5340, 2000});
    play.stroke(Key::left_button);
    play.frames();
    EXPECT_FALSE(game().isObjectCaptured);
    EXPECT_EQ(the(Piece::chair).depth, depths::furniture);

    // The place must survive a restart; the tolerance of 1 allows for rounding.
    play.quit();
    play.start_in(Room::room_game);
    EXPECT_NEAR(the(Piece::chair).pos.x, 5340, 1);
}

TEST_F(Fixtures, APieceIsPutDownOnlyWhereItWillStandAndNeverOnAnother) {
    // Past the end of its range, or with the pointer up by the ceiling, the pointer is over a free place while the
    // chair stands on the bed.
    for (const Vec2 pointer : {Vec2{7400, 2000}, Vec2{6950, 1480}}) {
        SCOPED_TRACE(pointer.y);
        pick_up(Piece::chair);
        carry_to(pointer);
        // Makes sure that the case is really set up: the chair's box is on the bed although the
        // pointer is not.
        ASSERT_TRUE(the(Piece::chair).box().overlaps(the(Piece::bed).box()));
        play.release();
        EXPECT_TRUE(the(Piece::chair).isMoving);
        EXPECT_EQ(outline_of(Piece::chair), colours::red);
        // Puts the chair down on free floor, so that the next pointer starts with nothing in hand.
        carry_to({5340, 2000});
        play.stroke(Key::left_button);
        play.frames();
        EXPECT_FALSE(the(Piece::chair).isMoving);
    }
}

// Each model is alone in the house, so no other piece can get in its way. What counts is the drawn
// bounds of picture and outline, scaled and moved to the piece's position, and not its collision
// box.
TEST_F(Fixtures, EveryModelStaysInsideTheHouseWhereverItIsHeld) {
    const Rect house = house_inside();
    game().destroy_all<Fixture>();
    for (int index = 0; index < piece_count; ++index) {
        const auto piece = static_cast<Piece>(index);
        const FixtureKind& kind = fixture_kinds[piece];
        for (int model = 0; model < kind.outline.frames(); ++model) {
            SCOPED_TRACE(testing::Message() << kind.picture.name << ' ' << model);
            Fixture& fixture = game().create<Fixture>(default_placement(piece).place, piece, model);
            pick_up(piece);
            ASSERT_TRUE(fixture.isMoving);
            for (const double end : {house.left + 2, house.right - 2}) {
                carry_to({end, 2000});
                // With no picture drawn, the loop below would pass without checking anything.
                ASSERT_FALSE(play.sprites(kind.picture).empty());
                for (const Sheet* sheet : {&kind.picture, &kind.outline}) {
                    for (const SpriteDraw& sprite : play.sprites(*sheet)) {
                        const Rect drawn = sheet->bounds(sprite.frame).scaled(kind.scale).moved(fixture.pos);
                        EXPECT_TRUE(drawn.left >= house.left && drawn.right <= house.right) << fixture.pos.x;
                    }
                }
            }
            play.release();
            // The piece has to be gone before the next model is made, because the() looks pieces
            // up by kind and not by model.
            fixture.destroy();
            play.frames();
        }
    }
}

TEST_F(Fixtures, AStoredPlaceBeyondTheRangeOfItsModelIsPulledInOnlyAsFarAsAFreePlace) {
    // Dragging the kitchen past the end shows the furthest x that its model allows, which the
    // stored 7100 exceeds.
    pick_up(Piece::kitchen);
    carry_to({7400, 2000});
    const double furthest = the(Piece::kitchen).pos.x;
    EXPECT_LT(furthest, 7100);

    // A file from before the range was narrowed, with the pictures out of the way: the end of the range is free, or
    // the bed stands there.
    for (const double bed_x : {3000, 6605}) {
        SCOPED_TRACE(bed_x);
        play.disk.area.update("saves/env.bin", [&](IniFile& file) {
            file.write_real("DATA", "kit_x", 7100);
            file.write_real("DATA", "bed_x", bed_x);
            file.write_real("DATA", "pic_x", 3500);
        });
        play.start_in(Room::room_game);
        const Fixture& kitchen = the(Piece::kitchen);
        // Tries the kitchen at another x without moving it, by shifting a copy of its box by the
        // difference.
        const auto stands_on_another = [&](double x) {
            const Rect box = kitchen.box().moved({x - kitchen.pos.x, 0});
            for (const Fixture& other : game().all<Fixture>()) {
                if (&other != &kitchen && other.box().overlaps(box)) return true;
            }
            return false;
        };
        EXPECT_EQ(kitchen.pos.y, default_placement(Piece::kitchen).place.y);
        EXPECT_FALSE(stands_on_another(kitchen.pos.x)) << kitchen.pos.x;
        // With the bed away at 3000 the kitchen lands exactly on its limit. With the bed at 6605
        // it lands short of it, and one unit further right would already overlap.
        if (bed_x == 3000) {
            EXPECT_EQ(kitchen.pos.x, furthest);
        } else {
            EXPECT_LT(kitchen.pos.x, furthest);
            EXPECT_TRUE(stands_on_another(kitchen.pos.x + 1)) << "it is pulled in no further than it must be";
        }
        // After about a second the corrected place must have replaced the 7100 in the file.
        play.frames(seconds(1) + 1);
        EXPECT_EQ(play.stored("saves/env.bin", "DATA", "kit_x"), kitchen.pos.x);
    }
}

TEST_F(Fixtures, AHeldPieceGoesBackWhenItsEditEnds) {
    // Four ways to end an edit without putting the piece down. The last lets six seconds pass for
    // an autosave with the lamp in hand and starts again without quitting, so the file must not
    // hold the place where it was carried.
    const std::pair<const char*, std::function<void()>> endings[]{
        {"mode", [&] { game().isMovementMode = false; }},
        {"selection", [&] { game().objectReference = nullptr; }},
        {"room", [&] { play.enter(Room::room_game); }},
        {"crash after an autosave",
         [&] {
             play.frames(seconds(6));
             play.start_in(Room::room_game);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        pick_up(Piece::lamp);
        // The wardrobe refuses the drop, so the lamp is still held, with the button up, when the
        // edit ends.
        carry_to(the(Piece::wardrobe).pos);
        play.release();
        ASSERT_TRUE(the(Piece::lamp).isMoving);
        end();
        play.frames();
        EXPECT_FALSE(game().isObjectCaptured);
        EXPECT_FALSE(the(Piece::lamp).isMoving);
        // The same x after every ending, so each round also starts from the lamp's own place.
        EXPECT_EQ(the(Piece::lamp).pos.x, 6102);
    }
}

TEST_F(Fixtures, InColourModeTheToiletSelectsItselfFromNearbyUntilTheModeEnds) {
    game().isColorMode = true;
    // The pointer is 150 to the left of the toilet's position, and a stroke there still makes it
    // the selection.
    point_at(the(Piece::toilet).pos + Vec2{-150, 0});
    play.stroke(Key::middle_button);
    EXPECT_EQ(outline_of(Piece::toilet), cyan);
    EXPECT_TRUE(game().isObjectCaptured);

    game().isColorMode = false;
    play.frames();
    EXPECT_FALSE(game().isObjectCaptured);
}

// Every piece stores a colour, but only these two frames are drawn with it. Red goes on all of
// them and the drawn sprites are searched for it.
TEST_F(Fixtures, OnlyTheChairsClothAndTheCarpetShowATint) {
    for (Fixture& fixture : game().all<Fixture>()) fixture.color = colours::red;
    play.frames();
    std::vector<std::string> tinted;
    for (const FixtureKind& kind : fixture_kinds) {
        for (const SpriteDraw& sprite : play.sprites(kind.picture)) {
            if (sprite.look.tint != colours::red) continue;
            tinted.push_back(std::string(kind.picture.name) + " " + std::to_string(sprite.frame));
        }
    }
    EXPECT_EQ(tinted, (std::vector<std::string>{"chair_models 1", "carpet_models 0"}));
}

TEST_F(Fixtures, ABathCoversItsBatherStaysPutAndTipsItOutWhenItIsChanged) {
    o_pony& pony = play.pony();
    pony.Animation = Pose::on_bath;
    pony.is_ragdoll = false;
    play.frames(2);
    EXPECT_LT(game().first<o_home_bath_backlayer>()->depth, pony.depth);
    // While the pony is in it, the bath cannot be lifted.
    pick_up(Piece::bath);
    EXPECT_FALSE(game().isObjectCaptured);
    play.release();

    // First no model and then model 1, each applied by SCR_CreateFur. The old layer must go with
    // its bath, or the count below would be more than one.
    for (const int model : {no_model, 1}) {
        game().fur_used[Piece::bath] = model;
        SCR_CreateFur(game());
    }
    play.frames(2);
    EXPECT_TRUE(pony.is_ragdoll);
    EXPECT_EQ(game().count<o_home_bath_backlayer>(), 1);
    // With the bather tipped out, the new layer lies behind the pony; before the change it lay in
    // front.
    EXPECT_GT(game().first<o_home_bath_backlayer>()->depth, pony.depth);
}

TEST_F(Fixtures, NothingIsBuiltAwayFromHome) {
    play.enter(Room::room_street);
    // A direct call in another room must build nothing.
    SCR_CreateFur(game());
    EXPECT_FALSE(game().exists<Fixture>());
}

}  // namespace
}  // namespace tw
