/*
 * Drops effects into a running room and checks when each one bursts, fades and makes its sounds.
 * The fixture lets the room run for 120 frames first, and the tests then create effects directly
 * and count frames.
 */
#include "pony/particles.h"

#include <gtest/gtest.h>

#include "core/playfield.h"
#include "pony/pony.h"
#include "sounds.h"
#include "support/play.h"

namespace tw {
namespace {

class Particles : public testing::Test {
protected:
    Particles() {
        play.start_in(Room::room_game);
        play.frames(120);
    }

    Game& game() { return play.game(); }

    Play play;
};

TEST_F(Particles, AHoseDropBurstsOnAPonyOnlyOnItsWayDown) {
    const Rect pony = play.pony().box();
    auto& drop = game().create<o_part_waterhose>(pony.centre());
    // It starts inside the pony's box but moving up, so overlap alone must not burst it in the
    // first 30 frames.
    drop.body.set_velocity({0, -12});
    play.frames(30);
    ASSERT_TRUE(game().exists<o_part_waterhose>());

    ASSERT_TRUE(play.until([&] { return game().exists<o_part_waterhose_destroy>(); }, 120));
    EXPECT_FALSE(game().exists<o_part_waterhose>());
    // Higher than the floor, which shows that the pony stopped it and not the ground.
    EXPECT_LT(game().first<o_part_waterhose_destroy>()->pos.y, floor_line - 20);
}

TEST_F(Particles, NoneOutlivesItsMoment) {
    const Vec2 air{3000, 2000};
    // A handle turns false once its object is gone, so it can be asked safely afterwards.
    const Handle<Object> effects[] = {
        &game().create<o_part_cry>(air, 0.3),    &game().create<o_part_waterhose>(air),
        &game().create<o_part_hit>(air, 0.3),    &game().create<o_part_wetbodywaterdown>(air),
        &game().create<o_part_watersplash>(air), &game().create<o_part_soap>(air),
        &game().create<o_part_bloom>(air),
    };
    play.frames(10);
    for (const auto& effect : effects) EXPECT_TRUE(effect);
    play.frames(140);
    for (const auto& effect : effects) EXPECT_FALSE(effect);
    EXPECT_FALSE(game().exists<Splash>());
    EXPECT_EQ(play.heard(sfx::bubble), 2);
}

TEST_F(Particles, ARunOfSparklesChimesInAndOutOnce) {
    for (int sparkle = 0; sparkle < 10; ++sparkle) {
        game().create<o_part_bloom>(game().camera);
        play.frames(5);
    }
    // The last sparkle has already had 5 frames; with these 14 the loop has lasted 19 beyond it,
    // and the 20th ends it.
    play.frames(14);
    EXPECT_TRUE(game().audio.is_playing(sfx::snd_magicloop));
    EXPECT_EQ(play.heard(sfx::snd_magicend), 0);

    play.frames();
    EXPECT_FALSE(game().audio.is_playing(sfx::snd_magicloop));
    EXPECT_EQ(play.heard(sfx::snd_magicstart), 1);
    EXPECT_EQ(play.heard(sfx::snd_magicend), 1);
}

}  // namespace
}  // namespace tw
