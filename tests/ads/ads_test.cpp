/*
 * Runs the game's ad side under simulated play and checks what the driver tells its client, what
 * the player sees and what is saved. A test sets up the disk or a room, advances by counted frames
 * and compares the result. The driver's timers are read through a client that records calls
 * instead of showing ads, while the tests of the reward and of the pause beneath an ad look at the
 * drawn ads themselves. The two configuration tests talk to an HTTPS server of their own, so they
 * wait in real time too. Servers and clients are declared before the Play that uses them and so
 * outlive it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "ads/ad_driver.h"
#include "ads/commercial_break.h"
#include "ads/placeholder_ads.h"
#include "art/ads.h"
#include "art/hud.h"
#include "art/pony.h"
#include "art/work.h"
#include "core/fades.h"
#include "core/hint.h"
#include "core/panel.h"
#include "core/travel.h"
#include "items/fridge.h"
#include "items/inventory.h"
#include "pony/pony.h"
#include "support/buttons.h"
#include "support/https_server.h"
#include "support/play.h"
#include "town/cave_things.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each call down as a line of text, so one list comparison checks the order and the
// arguments together. It reports no results, so the driver never hears from it that an ad was
// closed or watched.
struct RecordingClient final : AdClient {
    void disable_location_permission_check() override { calls.emplace_back("no location check"); }
    void disable_storage_permission_check() override { calls.emplace_back("no storage check"); }
    void disable_network(std::string_view partner) override { calls.push_back("no " + std::string(partner)); }
    void initialise(const std::string& key, int kinds, bool consent) override {
        calls.push_back("init " + key + " " + std::to_string(kinds) + (consent ? " with consent" : " without consent"));
    }
    void show(AdKind kind) override { calls.push_back("show " + std::to_string(static_cast<int>(kind))); }
    void hide(AdKind kind) override { calls.push_back("hide " + std::to_string(static_cast<int>(kind))); }
    std::vector<AdResult> take_results() override { return {}; }

    // Empties the list as it hands it over, so the next check sees only the calls made since this
    // one.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

/// Starts the ad side afresh on another client.
advAppodeal& restart_driver(Play& play, AdClient& client) {
    // The driver made at launch has to go first, or two of them would act in the same game. The
    // flag is cleared so that finding it true later proves that the new driver set it.
    play.game().destroy_all<advAppodeal>();
    play.game().adsInit = false;
    return play.game().create<advAppodeal>({}, client);
}

TEST(AdDriver, InitialisesTheClientInOrderWithTheConfiguredKeyAndTheStoredConsent) {
    // Only a stored 1 counts as consent; a missing value and a 2 both mean none.
    const std::pair<const char*, bool> cases[]{{"", false}, {"result=1", true}, {"result=2", false}};
    for (const auto& [stored, consent] : cases) {
        RecordingClient client;
        Play play;
        play.disk.put("sets.ini", std::string("[config]\nad_app_key=KEY\n[gdpr]\n") + stored);
        play.launch();
        // The bool compares as 0 or 1, so a stored 2 must read back as 0 once the game has
        // launched.
        EXPECT_EQ(play.stored("sets.ini", "gdpr", "result"), consent);
        EXPECT_THAT(play.http.requests, IsEmpty()) << "no host is set";
        EXPECT_THAT(play.system.log, ElementsAre("Appodeal Init..."));

        restart_driver(play, client);
        // Creating the driver calls nothing yet; the client is set up in the frame that follows.
        EXPECT_THAT(client.calls, IsEmpty());
        play.frames();
        // ElementsAre fixes the order as well: both permission checks and all seven partners are
        // switched off before the client is initialised.
        EXPECT_THAT(client.calls, ElementsAre("no location check", "no storage check", "no admob", "no vungle",
                                              "no chartboost", "no unity_ads", "no mobvista", "no ogury", "no adcolony",
                                              consent ? "init KEY 135 with consent" : "init KEY 135 without consent"));
        EXPECT_TRUE(play.game().adsInit);
    }
}

TEST(AdDriver, ShowsTheBannerInTheHomeTheStreetAndTheBeachOnly) {
    RecordingClient client;
    Play play({.os = Os::android});
    // The hat shop has no banner, so going home from here is a change that the driver must act on.
    play.start_in(Room::room_hatshop);
    restart_driver(play, client);
    play.frames();
    // Drops the calls of the initialisation, which would otherwise be counted with the first room.
    client.take();

    const auto calls_on_entering = [&](Room room) {
        play.enter(room);
        return client.take();
    };
    EXPECT_THAT(calls_on_entering(Room::room_game), ElementsAre("show 16"));
    // The two hides have different causes. "hide 4" comes on leaving a room that had the banner,
    // even when the next room shows it again. "hide 16" comes on entering a room without one, even
    // from another such room, as the step from the barbershop to the menu shows.
    EXPECT_THAT(calls_on_entering(Room::room_street), ElementsAre("hide 4", "show 16"));
    EXPECT_THAT(calls_on_entering(Room::room_beach), ElementsAre("hide 4", "show 16"));
    EXPECT_THAT(calls_on_entering(Room::room_barbershop), ElementsAre("hide 4", "hide 16"));
    EXPECT_THAT(calls_on_entering(Room::room_menu), ElementsAre("hide 16"));
}

TEST(AdDriver, KeepsTheBannerOffTheCreationScreen) {
    Play play({.os = Os::android});
    play.launch();
    play.enter(Room::room_game);
    // Without this the test could pass for the wrong reason, as the home does show a banner on
    // Android once no pony is being made.
    ASSERT_TRUE(is_open(play.game(), PanelKind::creation));
    EXPECT_FALSE(play.shows("Placeholder"));
}

TEST(AdDriver, RunsItsTimersEverywhereButShowsAdsOnAndroidOnly) {
    for (const Os os : {Os::android, Os::windows}) {
        RecordingClient client;
        Play play({.os = os});
        play.launch();
        advAppodeal& driver = restart_driver(play, client);
        play.frames();
        client.take();
        // Each call empties the recorder, so an expected ad has to fall inside its own stretch of
        // frames and not merely by its end.
        const auto shown_within = [&](int frames, const std::vector<std::string>& expected) {
            play.frames(frames);
            EXPECT_EQ(client.take(), os == Os::android ? expected : std::vector<std::string>{});
        };

        driver.show_ad_after_play();
        driver.request_video(10);
        shown_within(9, {});
        // A second request starts the countdown afresh. The first would have run out in frame 10,
        // together with "show 3"; the video is expected only in the nine frames after that, up to
        // 9 + 10 = 19.
        driver.request_video(10);
        shown_within(1, {"show 3"});
        shown_within(9, {"show 128"});
        // From here the full-screen ad comes back by itself. The stretches end at 149, 210, 299
        // and 420 seconds, with an ad due only in the second and the fourth; a spacing of 150
        // seconds fits, as 150 and 300 fall inside those two and 450 lies past the end.
        shown_within(seconds(149), {});
        shown_within(seconds(61), {"show 3"});
        shown_within(seconds(89), {});
        shown_within(seconds(121), {"show 3"});
    }
}

TEST(PlaceholderAds, ShowNothingOnADesktopAndPlainlyLabelledClosableAdsOnAndroid) {
    const std::pair<AdKind, const char*> kinds[]{{AdKind::top_banner, "banner ad"},
                                                 {AdKind::full_screen, "full-screen ad"},
                                                 {AdKind::rewarded_video, "rewarded video"}};
    for (const Os os : {Os::linux_desktop, Os::android}) {
        Play play({.os = os});
        // The driver shows no banner of its own in this room, so whatever appears comes from the
        // calls below.
        play.start_in(Room::room_hatshop);
        PlaceholderAds& ads = *play.game().first<PlaceholderAds>();
        for (const auto& [kind, label] : kinds) {
            ads.show(kind);
            play.frames();
            EXPECT_EQ(play.shows(label), os == Os::android) << label;
            // The banner is taken down by the game, the two larger ads by the player. The ad is
            // drawn last, so the last close sprite is its own.
            if (kind == AdKind::top_banner) {
                ads.hide(kind);
            } else if (os == Os::android) {
                play.tap(play.sprites(art::SPHUD, 2).back().at);
            }
            play.frames();
            EXPECT_FALSE(play.shows(label)) << label;
        }
    }
}

/// A network so fast that the reply is in before the game's next frame, which is the only time that one counts.
struct InstantHttp final : Http {
    explicit InstantHttp(HttpOptions options) : real(make_https_client(std::move(options))) {}

    // Blocks until the wrapped client yields a reply and keeps it for poll(). A failed connection
    // has to come back as a reply too, or this loop would never end; the cases with an unknown
    // certificate or a closed server rely on that.
    int get(const std::string& url) override {
        const int id = real->get(url);
        while ((replies = real->poll()).empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return id;
    }
    // Hands each kept reply over once; the next poll finds none.
    std::vector<HttpReply> poll() override { return std::exchange(replies, {}); }

    std::unique_ptr<Http> real;
    std::vector<HttpReply> replies;
};

// The key in it is written nowhere on the test's disk, so a driver that holds it must have taken
// it from the server.
constexpr const char* good_reply = R"({"platform_type": "game_platform_appodeal", "general_id": "REMOTE"})";

TEST(AdConfiguration, TakesOnlyAGoodReplyFromATrustedServer) {
    // Each case after the first spoils one thing: the platform's name, the shape of the JSON, the
    // certificate's authority, or the server's presence. All of them must leave the key empty.
    const struct {
        const char* body;
        bool trusted, listening;
        const char* key;
    } cases[]{
        {good_reply, true, true, "REMOTE"},
        {R"({"platform_type": "other", "general_id": "REMOTE"})", true, true, ""},
        {R"(["game_platform_appodeal"])", true, true, ""},
        {good_reply, false, true, ""},
        {good_reply, true, false, ""},
    };
    for (const auto& [body, trusted, listening, key] : cases) {
        std::optional<HttpsServer> server(std::in_place, HttpsServer::Answer{body});
        // With an empty ca_file the client does not know the authority behind the server's
        // certificate, so the connection fails before a request is sent.
        InstantHttp http({.ca_file = trusted ? server->ca_file() : ""});
        Play play({.http = &http});
        play.disk.put("sets.ini", "[config]\nad_host=" + server->host());
        // Closed only now, because its address had to be written to the disk first: the game asks
        // a host that no longer answers.
        if (!listening) server.reset();

        play.launch();
        EXPECT_EQ(play.game().first<advAppodeal>()->appKey, key) << body;
        EXPECT_THAT(play.system.log, ElementsAre("Appodeal Init...")) << "once, whatever the reply";
        // In the other cases no request can arrive, so there is none to compare.
        if (trusted && listening) {
            EXPECT_THAT(server->requests(), ElementsAre("/quillmoss-guard/index.php?gameID=game_tumblewick_2&"
                                                        "outputType=plain&adType=game_platform_appodeal"));
        }
    }
}

TEST(AdConfiguration, TheGameNeitherWaitsForALateReplyNorHeedsIt) {
    struct CountingHttp final : Http {
        int get(const std::string& url) override { return real->get(url); }
        // Counts the replies as the game itself collects them, which tells the test that the late
        // answer was delivered and not just sent.
        std::vector<HttpReply> poll() override {
            std::vector<HttpReply> replies = real->poll();
            completed += static_cast<int>(std::ranges::count(replies, true, &HttpReply::completed));
            return replies;
        }
        // Filled in later, because the certificate file comes from a server that is created after
        // this object.
        std::unique_ptr<Http> real;
        int completed = 0;
    } http;
    HttpsServer server({.body = good_reply, .held = true});
    http.real = make_https_client({.ca_file = server.ca_file()});
    Play play({.http = &http});
    play.disk.put("sets.ini", "[config]\nad_host=" + server.host());
    play.launch();
    // The server still holds its answer back, so the launch must have gone on without it.
    EXPECT_TRUE(play.game().adsInit);

    server.release();
    const auto answered = [&] {
        // Frames are simulated and pass in no time; the sleep gives the network real time to
        // deliver. With 20,000 tries the wait can last twenty seconds or more before the test
        // gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return http.completed > 0;
    };
    ASSERT_TRUE(play.until(answered, 20'000));
    // Leaves the game a chance to act on the reply, so that the empty key and the single log line
    // mean that it was ignored.
    play.frames(2);
    EXPECT_EQ(play.game().first<advAppodeal>()->appKey, "");
    EXPECT_EQ(play.system.log.size(), 1U);
}

// Starts each test at home with the video offer already open, on Android, where the ad can be
// seen. The play member stands last but is still built before the constructor's body runs.
struct VideoOffer : testing::Test {
    VideoOffer() {
        play.start_in(Room::room_game);
        play.tap(art::SPMoneyIcons, 2);
    }

    void ask_for_video() {
        play.tap(art::video_button, 0);
        // The video does not start with the tap itself; these frames let the request's countdown
        // run out.
        play.frames(10);
    }
    // The game keeps the stars in rubins, but they are stored under xpos.
    double stars_on_disk() const { return play.stored("stats", "stat", "xpos"); }

    Play play{{.os = Os::android}};
};

TEST_F(VideoOffer, AVideoWatchedToTheEndPaysTenStarsOnceAndSavesThem) {
    ask_for_video();
    EXPECT_TRUE(play.shows("rewarded video"));
    play.frames(PlaceholderAds::video_length);
    EXPECT_FALSE(play.shows("rewarded video"));
    EXPECT_EQ(stars_on_disk(), 10);

    // The fade of a journey plays a video too. If the first reward were still open, the end of
    // this one would pay again and make it 20.
    travel(play.game(), Room::room_street);
    ASSERT_TRUE(play.until([&] { return play.shows("rewarded video"); }, 60));
    play.frames(PlaceholderAds::video_length + 2);
    EXPECT_EQ(play.game().rubins, 10) << "the fade's video was not asked for";
}

TEST_F(VideoOffer, AVideoClosedEarlyPaysNothingAndLeavesTheRewardOwed) {
    ask_for_video();
    play.frames(60);
    // The first close sprite belongs to the offer beneath the ad. Tapping there must not close the
    // offer.
    play.tap(play.sprites(art::SPHUD, 2).front().at);
    EXPECT_TRUE(is_open(play.game(), PanelKind::video_offer)) << "the ad hides what lies under it";
    play.tap(HudIcon::close);
    EXPECT_FALSE(play.shows("rewarded video"));
    // Runs past the moment at which the video would have ended, so a payment made by the clock
    // alone would show up.
    play.frames(PlaceholderAds::video_length);
    EXPECT_EQ(play.game().rubins, 0);
    EXPECT_TRUE(play.game().isRewarded);
}

TEST_F(VideoOffer, NeedsANetworkAndClosesOnlyAfterHalfASecond) {
    // Comes too soon after the opening and has to be ignored: the button looked up further down
    // exists only while the offer is still open.
    play.tap(HudIcon::close);
    play.system.online = false;
    ask_for_video();
    EXPECT_EQ(play.sprites(art::video_button).at(0).look.tint, colours::grey);
    EXPECT_FALSE(play.game().isRewarded || play.shows("rewarded video"));

    // With the 10 frames of ask_for_video() this makes 30, half a second at 60 frames a second,
    // after which the close button works.
    play.frames(20);
    play.tap(HudIcon::close);
    EXPECT_FALSE(is_open(play.game(), PanelKind::video_offer));
}

/// On Android the stand-in ads cover the window, and the game stands still beneath them as an app under a real ad is
/// paused.
class CoveringAd : public testing::Test {
protected:
    void show_full_screen_ad() {
        play.game().first<AdDriver>()->show_ad_after_play();
        // The driver shows the ad in the tenth frame after the call; this goes one further. A
        // failed assertion below leaves only this helper, not the test that called it.
        play.frames(11);
        ASSERT_TRUE(play.shows("full-screen ad"));
    }
    void close_ad() { play.tap(play.sprites(art::SPHUD, 2).back().at); }

    /// Plays until the dive's air has run out and the fade back to the beach begins; gives the frames that it took.
    int frames_until_the_dive_ends() {
        // The limit keeps a dive that never ends from hanging the test; the caller's upper bound
        // then fails instead.
        int frames = 0;
        while (!play.game().exists<part_blackend>() && frames < seconds(200)) play.frames(), ++frames;
        return frames;
    }

    Play play{{.os = Os::android}};
};

TEST_F(CoveringAd, HoldsTheWorldStillUntilItIsClosed) {
    struct Case {
        const char* where;
        std::function<void()> begin;
        std::function<std::vector<double>()> state;
    };
    const Case cases[]{
        {"home", [&] { play.start_in(Room::room_game); },
         [&] {
             const o_pony& pony = play.pony();
             return std::vector<double>{pony.pony_food, pony.pony_water, pony.pos.x, pony.pos.y,
                                        static_cast<double>(play.game().money)};
         }},
        {"cave",
         [&] {
             play.start_in(Room::room_cwork);
             play.tap(art::cave_button, cave_start);
         },
         [&] {
             std::vector<double> falling;
             // Only the heights are compared, since falling is what must stop. A thing that
             // appears or vanishes changes the list's length and is noticed as well.
             for (const Object& thing : play.game().all<o_cw_stone>()) falling.push_back(thing.pos.y);
             for (const Object& thing : play.game().all<o_cw_diamond>()) falling.push_back(thing.pos.y);
             return falling;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.begin();
        play.frames(seconds(3));
        show_full_screen_ad();
        const std::vector<double> before = c.state();
        // Two empty lists would be equal and prove nothing.
        ASSERT_FALSE(before.empty());
        // Longer than the twenty seconds between two coins of the passive income, so the unchanged
        // money counts as evidence too.
        play.frames(seconds(25));
        EXPECT_EQ(c.state(), before);
        EXPECT_TRUE(play.shows("full-screen ad"));

        close_ad();
        play.frames(seconds(2));
        // The same state must move again, which shows that it was the ad that held it and not a
        // scene where nothing happens.
        EXPECT_NE(c.state(), before);
    }
}

TEST_F(CoveringAd, TheRoomIsDrawnAgainInTheFrameInWhichTheAdEnds) {
    play.start_in(Room::room_game);
    play.frames(seconds(1));
    show_full_screen_ad();
    // Done by hand instead of with close_ad(), so that the checks come before the button is
    // released.
    play.move_to(play.sprites(art::SPHUD, 2).back().at);
    play.press();
    EXPECT_FALSE(play.shows("full-screen ad"));
    EXPECT_TRUE(play.shows(art::SPPonyBody)) << "closed";
    EXPECT_TRUE(play.shows(HudIcon::inventory));
    play.release();

    // Goes straight to the ads and past the driver, so no countdown blurs the frame in which the
    // video starts.
    play.game().first<PlaceholderAds>()->show(AdKind::rewarded_video);
    ASSERT_TRUE(play.until([&] { return play.shows("rewarded video"); }, 2));
    EXPECT_FALSE(play.shows(art::SPPonyBody));
    ASSERT_TRUE(play.until([&] { return !play.shows("rewarded video"); }, PlaceholderAds::video_length + 1));
    EXPECT_TRUE(play.shows(art::SPPonyBody)) << "watched to the end";
    EXPECT_TRUE(play.shows(HudIcon::inventory));
}

TEST_F(CoveringAd, KeepsItsCloseButtonInAWindowThatChangesSizeBeneathIt) {
    play.start_in(Room::room_game);
    show_full_screen_ad();
    play.resize({800, 500});
    play.frames();
    // Looked up anew after the resize, since the button has to move with the window to stay within
    // reach.
    const Vec2 close = play.sprites(art::SPHUD, 2).back().at;
    EXPECT_TRUE((Rect{0, 0, 800, 500}.contains(close)));
    close_ad();
    EXPECT_FALSE(play.shows("full-screen ad"));
}

TEST_F(CoveringAd, EscapeStillSavesAndQuitsBeneathIt) {
    play.start_in(Room::room_game);
    // Changed in memory only; finding it on the disk afterwards shows that quitting saved it.
    play.game().money = 345;
    show_full_screen_ad();
    play.stroke(Key::escape);
    EXPECT_FALSE(play.running());
    EXPECT_EQ(play.stored("stats", "stat", "money"), 345);
}

TEST_F(CoveringAd, ADiveKeepsAllItsAirThroughTheVideoAtTheFadeAndAnyVideoDuringIt) {
    play.start_in(Room::room_beach);
    travel(play.game(), Room::room_underwater);
    ASSERT_TRUE(play.until([&] { return play.shows("rewarded video"); }, seconds(1)));
    // One frame short of the video's end, the last moment at which the journey must still be
    // waiting.
    play.frames(PlaceholderAds::video_length - 1);
    EXPECT_TRUE(play.game().in(Room::room_beach)) << "the travel waits for the video";
    ASSERT_TRUE(play.until([&] { return play.game().in(Room::room_underwater); }, seconds(1)));

    play.frames(seconds(50));
    play.game().first<AdDriver>()->request_video(1);
    // One frame for the countdown and the rest for the whole video.
    play.frames(PlaceholderAds::video_length + 1);
    EXPECT_FALSE(play.shows("rewarded video"));
    // Leaves out the frames spent under the video. If air were used up there, the sum would fall
    // short of 100 seconds by about the video's length.
    const int air_lasted = seconds(50) + frames_until_the_dive_ends();
    EXPECT_GE(air_lasted, seconds(100));
    EXPECT_LE(air_lasted, seconds(100) + 15);
}

TEST(CommercialBreak, IsHeldWhileThePlayerIsBusyAndNeverBegins) {
    const struct {
        const char* what;
        Room room;
        void (*open)(Game&);
        bool held;
    } cases[]{
        {"nothing open", Room::room_street, [](Game&) {}, false},
        {"the menu", Room::room_menu, [](Game&) {}, true},
        {"a tip", Room::room_street, [](Game& game) { create_hint(game, "tip"); }, true},
        {"the fridge", Room::room_street, [](Game& game) { game.create<o_refrigerator>(); }, true},
        {"the inventory", Room::room_street, [](Game& game) { game.create<o_inventory>(); }, true},
    };
    for (const auto& [what, room, open, held] : cases) {
        Play play;
        play.start_in(room);
        play.frames(10);  // past the announcement that entering the room brings forward
        const ADVERS2& overlay = *play.game().first<ADVERS2>();
        open(play.game());
        play.frames();
        // Read after one frame with the thing open, so the comparison covers a stretch in which
        // nothing else changes. If 500 frames were left, 400 must remain when nothing is open and
        // 500 when something is.
        const int due = overlay.frames_to_announcement();
        play.frames(100);
        EXPECT_EQ(overlay.frames_to_announcement(), held ? due : due - 100) << what;
    }

    Play play;
    play.start_in(Room::room_menu);
    const ADVERS2& overlay = *play.game().first<ADVERS2>();
    play.enter(Room::room_street);
    // Looks in each of the ten frames, since an announcement that came and went would escape a
    // single look at the end.
    EXPECT_FALSE(play.until([&] { return play.game().advers_is_show || play.shows("Commercial"); }, 10));
    EXPECT_GT(overlay.frames_to_announcement(), seconds(5)) << "an announcement has come and gone";
}

}  // namespace
}  // namespace tw
