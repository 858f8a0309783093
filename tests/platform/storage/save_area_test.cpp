/*
 * Breaks the saving of files in many ways and checks that no content is lost or torn. The fixture
 * is a scratch folder with a save area in it: tests save through the area, make a chosen disk step
 * fail, and compare the bytes on disk with what the area reports and answers. Relaunching drops
 * what the area holds in memory, so later reads come from the disk.
 */
#include "platform/storage/save_area.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/runtime/random.h"
#include "support/scratch_area.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

class SaveAreaTest : public testing::Test, public ScratchArea {
protected:
    void save(const std::string& name, double value, const char* key = "k") {
        area.update(name, [&](IniFile& file) { file.write_real("s", key, value); });
    }
    // The -1 stands for a missing key or file.
    double load(const std::string& name) { return area.read(name).read_real("s", "k", -1); }
    void fail_at(DiskStep failing) {
        // The step is captured by value because the function stays in use after this call returns.
        // The path is ignored, so the fault hits any file.
        area.disk().inject_fault = [=](DiskStep step, std::string_view) { return step == failing; };
    }
    void mend() { area.disk().inject_fault = nullptr; }
};

TEST_F(SaveAreaTest, AFaultAtAnyStepLeavesAWholeFileIsReportedOnceAndLosesNothing) {
    using enum DiskStep;
    for (const DiskStep step : {create_temporary, write, sync_file, rename, sync_folder}) {
        SCOPED_TRACE(static_cast<int>(step));
        put("a", "[s]\nk=1\n");
        reports.clear();
        fail_at(step);
        save("a", 2);
        // The folder is synced after the rename, so at that step the new content already stands
        // under the name. A fault at an earlier step leaves the old file.
        EXPECT_EQ(contents("a"), step == sync_folder ? "[s]\nk=2\n" : "[s]\nk=1\n");
        save("a", 3, "other");
        // The area answers with the content that was not yet written, so the game goes on with the
        // 2 and the next save builds on it.
        EXPECT_EQ(load("a"), 2);
        EXPECT_FALSE(area.is_saved("a"));
        // Two saves failed, but a file in trouble is reported once.
        EXPECT_EQ(reports.size(), 1U);
        for (const auto& entry : std::filesystem::directory_iterator(root)) EXPECT_NE(entry.path().extension(), ".tmp");

        mend();
        // Saving any other file gives the waiting one a new try. Nothing saves a again here, yet
        // it comes out with both keys.
        save("another", 1);
        EXPECT_EQ(contents("a"), "[s]\nk=2\nother=3\n");
        EXPECT_TRUE(area.is_saved("a"));
    }
}

TEST_F(SaveAreaTest, ADiskThatFillsUpInMidWriteLeavesTheOldFile) {
    put("a", "[s]\nk=1\n");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The new content is 8 bytes long, so the write stops in the middle. Only the soft limit is
    // lowered, which lets the process raise it again afterwards.
    const rlimit five_bytes{5, limit.rlim_max};
    // Passing the limit sends this signal, which would end the process. Ignored, it leaves the
    // write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &five_bytes);
    save("a", 2);
    // Put back before the checks, since the limit holds for any file this process writes, the
    // test's own output included.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(contents("a"), "[s]\nk=1\n");
    EXPECT_EQ(reports.size(), 1U);
}

TEST_F(SaveAreaTest, AFileThatCouldNotBeMadeOrRemovedIsListedAsIfItHadBeen) {
    fail_at(DiskStep::make_folder);
    save("saves/a.pony", 1);
    EXPECT_FALSE(Disk::exists(root + "/saves"));
    // The file exists only in memory so far, and exists and list must both count it.
    EXPECT_TRUE(area.exists("saves/a.pony"));
    EXPECT_EQ(area.list("saves", ".pony"), Names{"a.pony"});

    fail_at(DiskStep::remove);
    save("saves/b.pony", 1);
    area.remove("saves/a.pony");
    EXPECT_FALSE(area.exists("saves/a.pony"));
    EXPECT_EQ(area.list("saves", ".pony"), Names{"b.pony"});

    area.remove_folder("saves");
    // Saved after the folder was removed, so that removal must not take it along once the disk
    // works again.
    save("saves/c.pony", 1);
    EXPECT_EQ(load("saves/b.pony"), -1);
    EXPECT_EQ(area.list("saves", ".pony"), Names{"c.pony"});

    mend();
    save("another", 1);
    EXPECT_EQ(Disk::list(root + "/saves"), Names{"c.pony"});
}

TEST_F(SaveAreaTest, UnchangedContentIsNotRewrittenAndReadingMakesNoFile) {
    save("a", 1);
    // From here an attempt to write would fail and be reported. The empty reports therefore prove
    // that none was made.
    fail_at(DiskStep::create_temporary);
    save("a", 1);
    EXPECT_EQ(load("missing"), -1);
    area.remove("missing");
    area.remove_folder("missing");
    EXPECT_EQ(reports, Names{});
    EXPECT_EQ(Disk::list(root), Names{"a"});
}

TEST_F(SaveAreaTest, AnUnreadableFileIsKeptAsideBeforeItIsReplaced) {
    // The length is given because the text holds two zero bytes, at which a plain C string would
    // end.
    const Names damaged{std::string("[s]\nk=1\n\0\0", 10), "k=1\nand other words",
                        "[s]\nk=1" + std::string(1 << 20, '\n')};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        put("a", damaged[i]);
        // Without this the area could answer from what it remembers of the last round.
        relaunch();
        reports.clear();
        EXPECT_FALSE(area.try_read("a"));
        EXPECT_EQ(load("a"), -1);
        EXPECT_EQ(reports.size(), 1U);

        fail_at(DiskStep::keep_aside);
        // With no copy kept aside, the save must not replace the damaged file, which is then the
        // only one.
        save("a", 2);
        // Compared inside EXPECT_TRUE so that a failure does not print a text of over a million
        // bytes.
        EXPECT_TRUE(contents("a") == damaged[i]);
        mend();
        save("a", 2);
        EXPECT_EQ(contents("a"), "[s]\nk=2\n");
        EXPECT_TRUE(contents("a.unreadable_" + std::to_string(i)) == damaged[i]);
    }

    // Opening a pipe for reading waits for a writer, and there is none here, so the area has to
    // turn it away without waiting.
    mkfifo(area.full_path("pipe").c_str(), 0600);
    EXPECT_FALSE(area.try_read("pipe"));
}

TEST_F(SaveAreaTest, APassingReadFaultCostsNothing) {
    // At the launch: the game goes on with defaults and will save them, so the real file must be kept.
    put("a", "[s]\nk=500\n");
    fail_at(DiskStep::read);
    const double fallback = load("a");
    mend();
    // The fallback is -1, and writing it over the unread file would have cost the 500.
    save("a", fallback);
    EXPECT_EQ(contents("a.unreadable_0"), "[s]\nk=500\n");

    // In mid-game: the keys that this save does not write are still known.
    save("b", 1);
    fail_at(DiskStep::read);
    save("b", 2, "other");
    EXPECT_EQ(contents("b"), "[s]\nk=1\nother=2\n");
}

TEST_F(SaveAreaTest, ListsBySuffixInOrderAndNumbersNewFilesAfterOldOnes) {
    for (const std::string name : {"b.pony", "c.pony", "a.pony", "a.pony.77.tmp", "env.bin"}) put("saves/" + name, "");
    EXPECT_EQ(area.list("saves", ".pony"), (Names{"a.pony", "b.pony", "c.pony"}));
    EXPECT_EQ(area.list("saves", "").size(), 4U);

    for (const std::string expected : {"/screens/screen_0.png", "/screens/screen_1.png"}) {
        const std::string path = area.next_unused_path("screens", "screen_", ".png");
        EXPECT_EQ(path, root + expected);
        // Making the file uses up its number, so the second call moves on to 1. A stream makes no
        // folders, so screens must already be there.
        std::ofstream(path) << "picture";
    }
}

TEST_F(SaveAreaTest, AnyFileThatIsListedCanBeSavedHoweverLongItsName) {
    // A name may be as long as the disk allows: 255 bytes, counting each of the two bytes of a Cyrillic letter.
    const Names names{std::string(239, 'a') + ".pony", std::string(250, 'b') + ".pony",
                      std::string(248, 'c') + "\xd0\xb9.pony"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        put("saves/" + name, "[s]\nk=1\n");
        relaunch();
        ASSERT_EQ(area.list("saves", ".pony"), Names{name});
        save("saves/" + name, 2);
        EXPECT_EQ(contents("saves/" + name), "[s]\nk=2\n");
        EXPECT_EQ(reports, Names{});
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "/saves"), {}), 1)
            << "nothing left beside it";
        area.remove("saves/" + name);
    }
}

// Each save writes one number under all keys, so a file is whole when its first and last keys agree.
TEST_F(SaveAreaTest, KilledAtRandomMomentsOfSavingItLeavesEveryFileWhole) {
    const Names names{"stats", "saves/a.pony"};
    const auto save_all = [&](double value) {
        for (const std::string& name : names) {
            area.update(name, [&](IniFile& file) {
                file.write_real("s", "k", value);
                // The padding sits between the two numbers and makes the file long, so a
                // half-written one would lack the last key.
                file.write_string("s", "padding", std::string(10'000, 'x'));
                file.write_real("s", "last", value);
            });
        }
    };
    save_all(0);

    Random random(1);
    for (int round = 1; round <= 200; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(60);  // In case the test itself is killed first.
            // The child has its own copy of the area, so this changes nothing for the parent. One
            // round in ten syncs.
            area.disk().sync = round % 10 == 0;
            save_all(round);
            // Tells the parent that both files have been saved once with this round's number.
            close(started[1]);
            // Steps of 1000 keep the round readable: in round 7 the files may hold 2007 and 1007
            // when the kill falls between them, and both give 7. This holds while rounds stay
            // below 1000.
            for (double value = round;; value += 1000) save_all(value);
        }
        // The parent must drop its own writing end, or the read below would never see the end of
        // the pipe.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.whole(0, 2000)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the files are
        // checked.
        waitpid(child, nullptr, 0);

        relaunch();
        for (const std::string& name : names) {
            ASSERT_EQ(static_cast<long>(load(name)) % 1000, round) << name;
            ASSERT_EQ(area.read(name).read_real("s", "last", -1), load(name)) << name;
        }
        ASSERT_EQ(area.list("saves", ""), Names{"a.pony"});
    }
    EXPECT_EQ(reports, Names{});
}

}  // namespace
}  // namespace tw
