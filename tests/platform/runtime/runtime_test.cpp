/*
 * Runs the real runtime, audio, pacer and typesetting against fakes and checks their order, counts
 * and measures. Stage is a runtime that owns a diary, and its actors write an entry in each
 * callback they override. A test makes actors, plays a frame and compares the entries left in the
 * diary. The pacer and typesetting tests need no stage.
 */
#include "platform/runtime/runtime.h"

#include <gmock/gmock.h>

#include "core/rooms.h"
#include "platform/runtime/pacer.h"
#include "support/fakes.h"
#include "support/scratch_area.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A base of Stage listed ahead of Runtime, so these members are built before the runtime that
// receives them and are destroyed after it.
struct Outside {
    struct Font final : FontMetrics {
        // Half the size for any letter, so at size 10 each is 5 wide and widths can be worked out
        // by hand.
        double advance(char32_t) const override { return 0.5; }
    } font;
    FakeSystem fake_system;
    ScratchArea disk;
    RecordingSpeaker speaker;
    FakeHttp fake_http;
};

/// A runtime whose rooms are empty, with a diary for its instances to write in.
struct Stage final : Outside, Runtime {
    // The start is in the body because by then the diary is built and build_room resolves to the
    // override below.
    Stage() : Runtime({fake_system, disk.area, speaker, fake_http, font}, {800, 500}) { start(Room::room_menu); }

    void build_room(Room) override { diary.emplace_back("build"); }

    template <class T, class... Arguments>
    T& make(Arguments... arguments) {
        return add(std::make_unique<T>(*this, arguments...));
    }

    /// Plays one frame, and gives the entries of it that hold these words.
    std::vector<std::string> play(const std::string& words = "") {
        // Entries of earlier frames go first, so the result covers this frame alone.
        diary.clear();
        run_frame();
        std::erase_if(diary, [&](const std::string& entry) { return entry.find(words) == std::string::npos; });
        return diary;
    }

    std::vector<std::string> diary;
};

// Notes its name and the pass in each callback, which makes the order of passes comparable as
// plain text. A test can hang one action on its step.
struct Actor : Instance {
    Actor(Stage& on, std::string called, Vec2 at = {}) : Instance(on, at), stage(on), name(std::move(called)) {}

    void note(const std::string& what) { stage.diary.push_back(name + " " + what); }
    void on_room_start() override { note("room start"); }
    void on_async() override { note("async"); }
    void on_begin_step() override { note("begin"); }
    void on_step() override {
        note("step");
        // The exchange empties the member before the call, so an action runs once and not again in
        // the next frame.
        if (action) std::exchange(action, nullptr)();
    }
    void on_contacts() override { note("contacts"); }
    void on_end_step() override { note("end"); }
    void on_draw(Canvas&) override { note("world"); }
    void on_draw_end(Canvas&) override { note("over"); }
    void on_gui(Canvas&) override { note("gui"); }
    void on_gui_end(Canvas&) override { note("top"); }
    void on_room_end() override { note("room end"); }
    void on_destroy() override { note("destroyed"); }
    // Reaches 10 from pos to each side: two actors 100 apart leave a gap of 80.
    Rect box() const override { return Rect::around(pos, 10, 10); }

    Stage& stage;
    std::string name;
    std::function<void()> action;
    // The callback holds this, so an actor has to stay at its address while the timer lives.
    Timer timer{this, [this] { note("timer"); }};
};

struct Understudy final : Actor {
    using Actor::Actor;
};

TEST(Runtime, AFrameRunsItsPassesInOrderAndThenChangesTheRoom) {
    Stage stage;
    Actor& actor = stage.make<Actor>("a");
    // A lasting actor is carried into the next room, which is why its room start can be seen at
    // the end of the frame.
    actor.lasting = true;
    actor.timer.set(1);
    actor.action = [&] {
        stage.change_room(Room::room_shop);
        // The later request replaces the earlier one, and neither acts before the drawing passes
        // are done: there is a single build.
        stage.change_room(Room::room_beach);
    };
    EXPECT_THAT(stage.play(), ElementsAre("a async", "a begin", "a timer", "a step", "a contacts", "a end", "a world",
                                          "a over", "a gui", "a top", "a room end", "build", "a room start"));
    EXPECT_EQ(stage.room(), Room::room_beach);
}

TEST(Runtime, DrawsFromBackToFrontAndEqualsOldestFirst) {
    Stage stage;
    Actor& a = stage.make<Actor>("a");
    // The greater depth lies further back and is drawn first.
    stage.make<Actor>("b").depth = 5;
    stage.make<Actor>("c");
    EXPECT_THAT(stage.play("world"), ElementsAre("b world", "a world", "c world"));
    a.depth = -1;
    EXPECT_THAT(stage.play("gui"), ElementsAre("b gui", "c gui", "a gui"));
    // Back at equal depth, a is drawn before c again: age decides, not the moment at which the
    // depth was set.
    a.depth = 0;
    EXPECT_THAT(stage.play("gui"), ElementsAre("b gui", "a gui", "c gui"));
}

TEST(Runtime, CreatingAndDestroyingDuringAPassIsSafe) {
    Stage stage;
    Actor& first = stage.make<Actor>("first");
    Actor& victim = stage.make<Actor>("victim");
    const Handle<Actor> handle = &victim;
    victim.timer.set(2);
    first.action = [&] {
        victim.destroy();
        // A second destroy in the same step adds no second entry, and the handle is empty at once,
        // before the frame ends.
        victim.destroy();
        EXPECT_FALSE(handle);
        // These join while the step pass is still running. With first they make the 101 counted
        // below.
        for (int i = 0; i < 100; ++i) stage.make<Actor>("new");
    };
    // The victim dies in the step of first, so its own step and later passes are missing. Its
    // timer, due in the second frame, does not fire.
    EXPECT_THAT(stage.play("victim"), ElementsAre("victim async", "victim begin", "victim destroyed"));
    EXPECT_THAT(stage.play("victim"), IsEmpty());
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(stage.count<Actor>(), 101);

    stage.destroy_all<Actor>();
    stage.make<Actor>("maker").action = [&] { stage.make<Actor>("new"); };
    // An instance made during a step misses that pass but takes part in the rest of the same
    // frame, from contacts on.
    EXPECT_THAT(stage.play("new"),
                ElementsAre("new contacts", "new end", "new world", "new over", "new gui", "new top"));
}

TEST(Runtime, OnlyLastingInstancesAndTheirTimersOutliveARoom) {
    Stage stage;
    Actor& lasting = stage.make<Actor>("lasting");
    lasting.lasting = true;
    const Handle<Actor> passing = &stage.make<Actor>("passing");
    lasting.timer.set(9);
    // Setting a timer again replaces its time: it fires in the third frame, and the ten frames
    // played afterwards show that the 9 is forgotten.
    lasting.timer.set(3);
    passing.get()->timer.set(3);

    stage.change_room(Room::room_game);
    EXPECT_THAT(stage.play("room"), ElementsAre("passing room end", "lasting room end", "lasting room start"));
    EXPECT_FALSE(passing);
    EXPECT_THAT(stage.play("timer"), IsEmpty());
    EXPECT_THAT(stage.play("timer"), ElementsAre("lasting timer"));
    for (int i = 0; i < 10; ++i) EXPECT_THAT(stage.play("timer"), IsEmpty());
}

TEST(Runtime, QuittingEndsTheRoomAndEntersNoOther) {
    Stage stage;
    stage.make<Actor>("a");
    stage.change_room(Room::room_game);
    stage.quit();
    stage.restart();
    // Quitting wins over both the room change before it and the restart after it. The room end is
    // the last entry, so no build follows.
    EXPECT_EQ(stage.run_frame(), Runtime::Outcome::quit);
    EXPECT_EQ(stage.diary.back(), "a room end");
}

TEST(Runtime, ASearchCoversTheKindsBuiltOnItsKindWheneverItIsFirstMade) {
    Stage stage;
    Actor& actor = stage.make<Actor>("a", Vec2{0, 0});
    // Asked before one exists, so the search for this kind starts out empty and must still pick up
    // the one made next.
    EXPECT_FALSE(stage.exists<Understudy>());
    Understudy& understudy = stage.make<Understudy>("u", Vec2{100, 0});
    EXPECT_EQ(stage.count<Actor>(), 2);
    EXPECT_EQ(stage.nearest<Actor>({60, 0}), &understudy);
    EXPECT_EQ(stage.nearest<Understudy>({0, 0}), &understudy);
    // The boxes end at x = 10 and begin at x = 90, which leaves 80.
    EXPECT_EQ(stage.gap_to<Understudy>(actor.box()), 80);
    // The second argument leaves the actor itself out, as it would otherwise overlap its own box.
    EXPECT_FALSE(stage.overlaps<Actor>(actor.box(), &actor));
    // Moved by 85 the box spans 75 to 95 and meets the understudy, which begins at 90.
    EXPECT_TRUE(stage.overlaps<Actor>(actor.box().moved({85, 0}), &actor));

    understudy.pos = {5, 0};
    understudy.depth = 1;
    // Both boxes hold this point. The understudy at depth 1 lies behind, so the search gives the
    // one in front.
    EXPECT_EQ(stage.at<Actor>({2, 2}), &actor);
    actor.destroy();
    EXPECT_EQ(stage.at<Actor>({2, 2}), &understudy);
    understudy.destroy();
    EXPECT_EQ(stage.count<Actor>() + stage.count<Understudy>() + stage.count<Instance>(), 0);
    EXPECT_EQ(stage.first<Actor>(), nullptr);
}

TEST(Audio, ASoundPlaysForItsLengthOverItsPitch) {
    static constexpr float lengths[]{1, 2};
    constexpr Sound sound{"sound", lengths};
    Stage stage;
    stage.audio.play({.sound = &sound, .variant = 1, .pitch = 4});
    int frames = 0;
    for (; stage.audio.is_playing(sound); ++frames) stage.run_frame();
    // Variant 1 lasts 2 seconds, and at pitch 4 that is half a second, or 30 frames at sixty a
    // second.
    EXPECT_EQ(frames, 30);
}

TEST(Pacer, GivesSixtyFramesASecondOnAnyDisplayAndForgetsALongStall) {
    using namespace std::chrono_literals;
    for (const int refresh_rate : {24, 60, 144}) {
        const Pacer::Clock::time_point start{1h};
        Pacer pacer(start);
        int frames = 0;
        for (int shown = 0; shown <= 10 * refresh_rate; ++shown) {
            // Multiplying before dividing rounds each moment once from the start, so no error
            // builds up over the shown frames.
            frames += pacer.frames_due(start + std::chrono::nanoseconds(1s) * shown / refresh_rate);
        }
        // Ten seconds give 600 frames, and one more is due at the very start.
        EXPECT_EQ(frames, 601) << refresh_rate;
        // The last call was at ten seconds, so fifty have passed, worth 3000 frames. The pacer
        // gives no more than its limit.
        EXPECT_EQ(pacer.frames_due(start + 1min), Pacer::most_catch_up);
    }
}

TEST(Typesetting, BreaksWrapsAlignsAndShrinks) {
    const Outside::Font font;
    const SetText text =
        set_text("один два три#four", {100, 50}, {.size = 10, .align = Align::centre, .wrap = 42}, font);
    // The first two words are 8 letters, 40 wide, and fit in 42. With the third they would take
    // 60, so it wraps, and the # breaks the line again.
    ASSERT_EQ(text.lines.size(), 3U);
    EXPECT_EQ(text.lines[0].letters, U"один два");
    EXPECT_EQ(text.lines[1].letters, U"три");
    // The word four is 20 wide, so centred on 100 it starts at 90.
    EXPECT_EQ(text.lines[2].pen.x, 90);
    EXPECT_EQ(text.box, (Rect{80, 32, 120, 68}));

    // Ten letters take 50 at size 10 and are shrunk by half to fit.
    EXPECT_DOUBLE_EQ(set_text("0123456789", {}, {.size = 10, .fit = 25}, font).box.width(), 25);
    // The byte ff can start no letter, and d0 needs a second byte that z is not. Each turns into
    // one question mark and z is kept.
    EXPECT_EQ(decode_utf8("a\xff\xd0z\xd0"), U"a??z?");
}

}  // namespace
}  // namespace tw
