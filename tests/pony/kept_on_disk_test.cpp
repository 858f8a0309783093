/*
 * Checks that hatching an egg and releasing a pony stay fair when the game is killed or the disk
 * refuses a step. Both change two files, a pony file and the stats, which cannot change in one
 * step. So each test prepares a state on disk, performs the action under a fault, and compares the
 * pony files with the stored counts. The order of the two writes decides which half-done state is
 * allowed.
 */
#include <gtest/gtest.h>

#include "core/choice_icons.h"
#include "pony/creation/creation_screen.h"
#include "pony/pony.h"
#include "pony/release_panel.h"
#include "support/disk_faults.h"
#include "support/play.h"

namespace tw {
namespace {

int stored_count(Play& play, const char* key) {
    // Read from the stored file and not from the running game, as only the file outlives a kill.
    return static_cast<int>(play.stored("stats", "stat", key));
}

int pony_count(Play& play) {
    return static_cast<int>(pony_files(play.disk.area).size());
}

/// Two eggs in the street, and the creation screen of one of them at its question.
void up_to_a_hatch(Play& play) {
    play.start_in(Room::room_street);
    play.game().item_count[Stock::misc_pony] = 2;
    // Puts the two eggs on disk, so that the tests can count the spent ones from there.
    play.game().save_stats();
    play.game().create<o_create_pony>().from_egg = true;
    play.frames();
    play.tap(ChoiceIcon::ok);
    play.frames();
}

void hatch(Play& play) {
    play.tap(ChoiceIcon::confirm);
    play.frames(5);
}

TEST(Hatch, AKillAtAnyStepGivesTheFoalForItsEggOrNeither) {
    const auto foals_file = [](const TakenStep& taken) {
        // The pony already at home is saved as well, and the rename of its file must not be taken
        // for the foal's.
        return rename_of(".pony")(taken) && !taken.path.ends_with("/pony_nTest.pony");
    };
    kill_at_each_step(up_to_a_hatch, hatch, [&](Play& play, const std::vector<TakenStep>& taken, int kill) {
        // One file belongs to the pony at home. With 2 files and 1 egg stored, one foal was born
        // and one egg spent.
        const int foals = pony_count(play) - 1, spent = 2 - stored_count(play, "i_pony");
        if (foals == 1 && spent == 0) {
            // The egg is spent at once after the foal's file: only a kill in between gives it back.
            EXPECT_TRUE(killed_between(taken, kill, foals_file, rename_of("/stats")));
        } else {
            EXPECT_EQ(foals, spent);
        }
        // Kill 0 is the run that goes through to its end, where the foal must really be there.
        // Otherwise a hatch that did nothing would pass.
        if (kill == 0) {
            EXPECT_EQ(foals, 1);
        }
    });
}

TEST(Hatch, AFoalWhoseFileOrSpentEggTheDiskRefusesIsNotBorn) {
    // Refuses first the foal's file and then the stats. In the second case the foal's file is
    // already written and has to go again.
    for (const char* refused : {".pony", "/stats"}) {
        SCOPED_TRACE(refused);
        Play play;
        up_to_a_hatch(play);
        refuse(play, DiskStep::rename, refused);
        hatch(play);
        EXPECT_EQ(play.game().item_count[Stock::misc_pony], 2);
        play.quit();
        // The new launch shows that the disk agrees with the memory checked above.
        play.launch();
        EXPECT_EQ(pony_count(play), 1);
        EXPECT_EQ(stored_count(play, "i_pony"), 2);
    }
}

/// Two ponies at home and 800 coins, and the release panel open for one of them, Mia.
void up_to_a_release(Play& play) {
    play.add_pony_file(test_pony(2.5, "Bo"), {2800, 2248});
    play.add_pony_file(test_pony(2.5, "Mia"));
    play.start_in(Room::room_game);
    play.game().money = 800;
    play.game().save_stats();
    play.game().create<o_conftpony>({}, play.game().pony_captured);
    play.frames();
}

void release(Play& play) {
    play.tap(ChoiceIcon::confirm);
    play.frames(5);
}

TEST(Release, AKillAtAnyStepTakesThePriceOnlyWithThePony) {
    kill_at_each_step(up_to_a_release, release, [](Play& play, const std::vector<TakenStep>& taken, int kill) {
        // The release costs all 800 coins, so a stored 0 means that it was paid.
        const bool released = pony_count(play) == 1, paid = stored_count(play, "money") == 0;
        if (released && !paid) {
            // The file goes first and the coins after it. A kill in between leaves the player the
            // coins, while paying and keeping the pony too fails the test.
            EXPECT_TRUE(killed_between(
                taken, kill, [](const TakenStep& step) { return step.step == DiskStep::remove; }, rename_of("/stats")));
        } else {
            EXPECT_EQ(released, paid);
        }
        if (kill == 0) {
            EXPECT_TRUE(released && paid);
        }
    });
}

TEST(Release, APonyWhoseFileTheDiskWillNotDeleteStaysAndSoDoTheCoins) {
    Play play;
    up_to_a_release(play);
    // Only the removal of Mia's file is refused, so the release must be called off before any coin
    // is taken.
    refuse(play, DiskStep::remove, "/pony_nMia.pony");
    release(play);
    EXPECT_EQ(play.game().count<o_pony>(), 2);
    EXPECT_EQ(play.game().money, 800);
    play.quit();
    play.launch();
    EXPECT_EQ(pony_count(play), 2);
    EXPECT_EQ(stored_count(play, "money"), 800);
}

}  // namespace
}  // namespace tw
