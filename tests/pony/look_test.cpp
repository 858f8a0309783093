/*
 * Checks what the pony and its controls put on the screen by examining the recorded draw calls,
 * not pixels. Drawing tests set fields on the pony and repaint it at once, with no frame in
 * between, then compare the sheets and frames drawn. Interaction tests run frames with taps and
 * keys instead, most of them after seating the pony so that its hooves and buttons keep still. One
 * last test reads the bounds of the art itself.
 */
#include <gmock/gmock.h>

#include "art/hud.h"
#include "art/items.h"
#include "art/pony.h"
#include "core/panel.h"
#include "pony/look/look.h"
#include "pony/particles.h"
#include "support/moves.h"
#include "support/play.h"

namespace tw {
namespace {

using testing::ElementsAre;

class PonyLook : public testing::Test {
protected:
    // The view and the eye are set after the 120 frames, because the pony acts by itself while
    // they run and could change them.
    PonyLook() {
        play.start_in(Room::room_game);
        play.frames(120);
        pony().Side = false;
        pony().Side_timelast = 10'000;
        pony().Eye0 = 0;
    }

    o_pony& pony() { return play.pony(); }
    Game& game() { return play.game(); }

    /// Paints the pony as it stands, with no step in between to change its mind.
    void paint() {
        game().canvas.begin_world(game().window, {});
        paint_pony(game().canvas, pony(), Rig(pony()));
    }

    /// Those of the sheets that are shown, from back to front, each where it last appears.
    std::vector<std::string_view> stacked(std::initializer_list<const Sheet*> sheets) {
        paint();
        std::vector<std::string_view> names;
        for (const Draw& draw : play.picture().world) {
            // std::get throws for a draw that is not a sprite. This holds only because paint()
            // begins a new world layer and puts nothing but the pony's parts in it; the boxes of
            // the needs' bars would break it.
            const Sheet* sheet = std::get<SpriteDraw>(draw).sheet;
            if (std::ranges::count(sheets, sheet) == 0) continue;
            // Erasing the earlier entry keeps the last position: hoof, body, hoof comes out as
            // body, hoof.
            std::erase(names, sheet->name);
            names.push_back(sheet->name);
        }
        return names;
    }

    std::vector<int> frames_of(const Sheet& sheet) {
        paint();
        std::vector<int> frames;
        // Repeated frames are kept here, unlike in stacked(), so a part drawn twice is noticed.
        for (const SpriteDraw& sprite : play.sprites(sheet)) frames.push_back(sprite.frame);
        return frames;
    }

    /// Holds it still and upright, so that its hooves stay where they are.
    void seat() {
        // The seat has to exist before the pose is set, as a pose without its seat ends and the
        // pony drops back to a ragdoll.
        game().create<Furniture>(pony().pos, Seat::toilet);
        pony().Animation = Pose::sit_on_toilet;
        pony().is_ragdoll = false;
        play.frames(60);
    }

    Play play;
};

TEST_F(PonyLook, EachViewAndAgeStacksItsOwnLayers) {
    pony().corn_visible = pony().Wing_visible = pony().Wing = pony().item_bottle_on = true;
    pony().is_ragdoll = true;
    // The list names sheets from both views and both ages. ElementsAre wants an exact match, so a
    // layer that belongs to another view fails the test just as a wrong order does.
    const auto layers = [&] {
        return stacked({&art::pony_tail, &art::SPPonyWingsActive, &art::SPPonyBody, &art::SPPonyHoov, &art::SPPonyHead,
                        &art::SPPonyHead_eye0, &art::spr_hairs_f, &art::spr_hairs_b, &art::SPPonyHead_corn,
                        &art::SPItemWater, &art::pony_flank_mark, &art::SPPonyBodyBandage, &art::SPPonyHeadBandage});
    };
    EXPECT_THAT(layers(), ElementsAre("pony_tail", "SPPonyWingsActive", "SPPonyBody", "SPPonyHoov", "SPPonyHead",
                                      "SPPonyHead_eye0", "spr_hairs_f", "SPPonyHead_corn", "SPItemWater"));
    // Hooves held before the face move from below the head to above the mane, but stay behind the
    // bottle.
    pony().Face_hoovies = true;
    EXPECT_THAT(stacked({&art::SPPonyHoov, &art::spr_hairs_f, &art::SPItemWater}),
                ElementsAre("spr_hairs_f", "SPPonyHoov", "SPItemWater"));
    // From the side the bottle goes to the very back and the tail comes in front of the head.
    pony().Side = true;
    EXPECT_THAT(layers(), ElementsAre("SPItemWater", "SPPonyHoov", "SPPonyBody", "pony_flank_mark", "SPPonyWingsActive",
                                      "SPPonyHead", "pony_tail", "spr_hairs_b"));
    // The wing and hoof flags are still set, yet swaddling hides those parts, the tail, the mane
    // and the flank mark.
    pony().InBondages = true;
    EXPECT_THAT(layers(), ElementsAre("SPItemWater", "SPPonyBodyBandage", "SPPonyHead", "SPPonyHeadBandage"));
    pony().Side = false;
    EXPECT_THAT(layers(), ElementsAre("SPPonyBodyBandage", "SPPonyHead", "SPPonyHead_eye0", "SPPonyHeadBandage",
                                      "SPPonyHead_corn", "SPItemWater"));
}

TEST_F(PonyLook, BothEyesLookTheWayOfTheGaze) {
    // Where the baked iris lies in its eye, as it reaches the screen.
    const auto glance = [](const SpriteDraw& iris) {
        const Vec2 centre = iris.sheet->bounds(iris.frame).centre();
        // A negative scale mirrors the sprite on screen, so its x is turned round before the angle
        // is taken.
        return direction({}, {iris.look.scale.x < 0 ? -centre.x : centre.x, centre.y});
    };
    for (int eye = 3; eye <= 10; ++eye) {
        pony().Eye = eye;
        paint();
        const auto irises = play.sprites(art::SPPonyHead_eye2);
        ASSERT_EQ(irises.size(), 2u);
        for (const SpriteDraw& iris : irises) {
            // Gazes lie 45 degrees apart, eye 3 at 90 and eye 10 at 405. The remainder folds whole
            // turns away: a glance of 50 for eye 10 differs by -355, which becomes 5. A tolerance
            // of 22 is under half a step, so a neighbouring gaze cannot pass.
            EXPECT_NEAR(std::remainder(glance(iris) - 45 * (eye - 1), 360), 0, 22) << "eye " << eye;
        }
        EXPECT_GT(play.sprites(art::SPPonyHead_eye3a).at(0).look.scale.x, 0);
    }
    // Eye is still 10 from the loop, but this base eye replaces the open layers with a single
    // sheet.
    pony().Eye0 = 4;
    EXPECT_THAT(stacked({&art::SPPonyHead_eye2, &art::SPPonyHead_eye3, &art::SPPonyHead_eye4}),
                ElementsAre("SPPonyHead_eye4"));
}

TEST_F(PonyLook, AnOpenMouthHasAnInsideAndAFullOneIsHidden) {
    pony().mouth = 12;
    EXPECT_THAT(frames_of(art::SPPonyHead_mouth), ElementsAre(12));
    pony().mouth = 43;
    // This shape needs two draws, the frame itself and the one after it.
    EXPECT_THAT(frames_of(art::SPPonyHead_mouth), ElementsAre(43, 44));
    pony().item_soska_on = true;
    EXPECT_THAT(frames_of(art::SPPonyHead_mouth), ElementsAre());
}

TEST_F(PonyLook, TremblingMovesThePartsButNotTheFaceOnTheHead) {
    const Rig calm(pony());
    pony().shake_active = true;
    // Both rigs are built with no frame between them, so shaking alone accounts for the
    // difference.
    const Rig trembling(pony());
    const Vec2 jump = trembling.head.at - calm.head.at;
    EXPECT_GT(jump.length(), 0);
    // The limit grows with the pony: at a Main_scale of 0.328 it is just under 4 units on each
    // axis.
    EXPECT_LE(std::max(std::abs(jump.x), std::abs(jump.y)), 12 * pony().Main_scale);
    // The body must shake by a different amount than the head, whereas the eye must follow the
    // head exactly or the face would come loose.
    EXPECT_GT(distance(trembling.body.at - calm.body.at, jump), 0.01);
    EXPECT_NEAR(distance(trembling.eyes[1].at - calm.eyes[1].at, jump), 0, 1e-9);
}

TEST_F(PonyLook, ACryingPonyShedsTearsThatDryUp) {
    pony().Bumplast = 5;
    pony().cry = true;
    play.frames(90);
    EXPECT_TRUE(play.shows(art::SPPonyHeadCries));
    EXPECT_TRUE(game().exists<o_part_cry>());
    EXPECT_TRUE(game().exists<o_part_cry_destroy>());

    pony().cry = false;
    // Both kinds have to be absent in the same frame, since a falling tear can still turn into a
    // splash.
    EXPECT_TRUE(play.until([&] { return !game().exists<Drop>() && !game().exists<Splash>(); }, 200));
}

TEST_F(PonyLook, FocusBeginsAtTheButtonAndEndsWhenTheCameraLeaves) {
    seat();
    EXPECT_FALSE(play.shows(art::needs_panel));
    tap_focus_button(play);
    EXPECT_TRUE(game().interactive_pony);
    EXPECT_EQ(game().interact_pony.get(), &pony());
    EXPECT_TRUE(play.shows(art::needs_panel));
    EXPECT_FALSE(play.shows(art::SPHUD, focus_button));
    play.frames(20);
    EXPECT_EQ(pony().interactive_mode_add, 1);

    // An open panel hides the state icons without ending the focus, so it is destroyed again
    // before the camera is sent away.
    auto& wardrobe = game().create<Panel>({}, PanelKind::wardrobe);
    play.frames();
    EXPECT_FALSE(play.shows(art::spr_ui_ponystate));
    wardrobe.destroy();

    // Nothing is tapped to close the focus; capturing a pony elsewhere draws the camera off, and
    // the mode fades from 1 back to 0.
    game().pony_captured = &game().create<o_pony>({3000, 2300});
    play.frames(22);
    EXPECT_FALSE(pony().interactive_mode);
    EXPECT_FALSE(game().interactive_pony);
    EXPECT_EQ(pony().interactive_mode_add, 0);
}

TEST_F(PonyLook, AnyButtonThrowsTheNappyOff) {
    seat();
    pony().item_pampers_on = true;
    tap_focus_button(play);
    const int items = game().count<LooseItem>();

    const Vec2 button{game().W - 160 * game().A, game().CH};
    // The button's edge lies between 50 and 53 units of A from its centre. The miss is tried
    // first, while there is still a nappy to lose.
    play.tap(button + Vec2{53 * game().A, 0});
    EXPECT_TRUE(pony().item_pampers_on);
    play.tap(button + Vec2{50 * game().A, 0}, Key::middle_button);
    EXPECT_FALSE(pony().item_pampers_on);
    ASSERT_EQ(game().count<LooseItem>(), items + 1);
    // y grows downwards, so a velocity below -5 means that it flies up.
    EXPECT_LT(game().nearest<LooseItem>(pony().pos)->body.velocity().y, -5);
}

TEST_F(PonyLook, AHoofHoldsWhatThePlayerHasNotTaken) {
    seat();
    // Computed afresh at each call, because the hoof may have moved since the last one.
    const auto socket = [&] { return Rig(pony()).front_hooves[1].toward(160 * pony().Main_scale, 165).at; };
    auto& item = game().create<LooseItem>(socket() + Vec2{-20, 0}, BodyPlan{.radius = 10, .mass = 0.01});
    play.frames(60);
    EXPECT_LT(distance(item.pos, socket()), 1);

    // Once the player has the item, the hoof must let go, and 30 frames are enough for it to drop
    // well clear.
    game().CurrentTaked = &item;
    play.frames(30);
    EXPECT_GT(distance(item.pos, socket()), 60);
}

TEST_F(PonyLook, SeatsNearbyAreMarkedOnlyWhileItIsCarried) {
    // The room's own furniture would add markers. Of the two seats left, the bed 400 away is
    // marked and the chair 900 away is not.
    game().destroy_all<Furniture>();
    game().create<Furniture>(pony().pos + Vec2{400, 0}, Seat::bed);
    game().create<Furniture>(pony().pos - Vec2{900, 0}, Seat::chair);
    play.move_to(play.in_window(pony().pos));
    EXPECT_FALSE(play.shows(art::SPHudMain));

    play.press();
    play.frames(2);
    const auto markers = play.sprites(art::SPHudMain);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].look.tint, colours::black);
}

TEST_F(PonyLook, ADeadPonyShowsItsSecondsInPlaceOfItsNeeds) {
    pony().DEAD = true;
    play.frames(90);
    EXPECT_TRUE(play.shows(art::SPSkull));
    // The first frame takes the timer from 30 to 29, and a second later it shows 28, which the 90
    // frames have passed.
    EXPECT_TRUE(play.shows("28"));
    EXPECT_FALSE(play.shows(art::spr_ui_ponystate));
}

TEST_F(PonyLook, DeveloperKeysNeedThePointerButTheManeKeysDoNot) {
    seat();
    play.stroke(Key::d);
    EXPECT_FALSE(pony().corn_visible);
    for (int presses = 0; presses < 12; ++presses) play.stroke(Key::l);
    EXPECT_EQ(pony().current_hair, 9);

    play.move_to(play.in_window(pony().pos));
    play.stroke(Key::d);
    EXPECT_TRUE(pony().corn_visible);

    // press() leaves the key down, so shift still applies to the d and w below. With it d chooses
    // a pose and no longer toggles the horn.
    play.press(Key::shift);
    play.press(Key::d);
    EXPECT_TRUE(pony().corn_visible);
    EXPECT_EQ(pony().Animation, Pose::lying_right);

    pony().Animation_Frame = 5;
    play.press(Key::w);
    EXPECT_EQ(pony().Animation_Frame, 0);
}

// Seen from behind, every mane ends where the head does, so that the nape and the collar show below it and no lock
// falls over the body, however the pony lies.
TEST(ManesFromBehind, EndAboveTheNeck) {
    // Bounds grow downwards, so a mane ends high enough when its bottom is no greater than that of
    // the head's frame 1.
    const double chin = art::SPPonyHead.bounds(1).bottom;
    for (int mane = 0; mane < hair_count; ++mane) {
        EXPECT_LE(art::spr_hairs_b.bounds(mane).bottom, chin) << "mane " << mane;
    }
}

}  // namespace
}  // namespace tw
