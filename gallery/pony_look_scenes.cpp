/*
 * Lays out ponies in a grid and saves each grid as one picture. A test calls next_pony for a calm
 * pony in a running game, changes what it wants to show, and calls add, which plays some frames,
 * paints that pony alone and copies its sprites, made smaller, to the next cell. The two calls
 * share a cell counter: next_pony picks colours and mane by it, and add moves it on. TearDown
 * saves the sheet when the test ends. The two Screen scenes at the end use no sheet and photograph
 * the window.
 */
#include <fmt/core.h>

#include "art/wear.h"
#include "core/panel.h"
#include "gallery.h"
#include "pony/look/look.h"
#include "pony/particles.h"

// Model sheets: each cell is a pony of the real game, set up, played for a while and painted on its own.

namespace tw {
namespace {

struct Palette {
    Colour coat, mane, eyes;
};

constexpr Palette palettes[] = {
    {{255, 217, 168}, {226, 112, 90}, {88, 184, 120}},   {{191, 230, 242}, {143, 123, 224}, {240, 160, 64}},
    {{0, 0, 0}, {224, 64, 96}, {96, 208, 255}},          {{251, 198, 216}, {111, 207, 180}, {122, 140, 240}},
    {{255, 255, 255}, {255, 244, 192}, {160, 112, 224}}, {{138, 90, 58}, {42, 28, 24}, {112, 192, 80}},
    {{212, 240, 184}, {249, 160, 200}, {160, 112, 224}},
};

// GoogleTest makes a new object for each test, so each sheet has a game of its own and counts its
// cells from 0.
class ModelSheet : public testing::Test {
protected:
    static constexpr int columns = 8;
    static constexpr Vec2 cell{236, 320};
    static constexpr double zoom = 0.8;  // that of the home in the opening window

    ModelSheet() { play.start_in(Room::room_game); }

    /// Replaces the pony with a calm one in the next colours, which sits on the floor and faces the viewer.
    o_pony& next_pony(double year = 2.5) {
        Game& game = play.game();
        // Leaves one pony in the game, the one that play.pony() is to find in add.
        game.destroy_all<o_pony>();
        auto& pony = game.create<o_pony>({4096, 2290});
        static_cast<StateRecord&>(pony) = {test_pony(year)};
        pony.my_rag_body.set_velocity({});
        // Far more than the longest wait on these sheets, which is 150 frames.
        pony.Side_timelast = 10'000;
        pony.Side = false;

        // The seven palettes take turns: cell 9 gets palette 2. A test that wants other colours
        // sets them after this call.
        const Palette& palette = palettes[static_cast<std::size_t>(cells_) % std::size(palettes)];
        pony.Color_main = palette.coat;
        pony.Color_outline = pony.Color_eye2 = mix(palette.coat, colours::black, 0.25);
        pony.Color_hair = palette.mane;
        pony.Color_eye = palette.eyes;
        pony.current_hair = cells_ % hair_count;
        pony.Pos_hoov[0].r = -35;
        pony.Pos_hoov[1].r = 35;
        return pony;
    }

    // Plays `frames_later` frames, then paints the pony by itself into the game's canvas and moves
    // the result to the next free cell. The world list is begun anew first, so what the frames
    // drew there doesn't get onto the sheet.
    void add(const std::string& caption, int frames_later = 0) {
        play.frames(frames_later);
        const o_pony& pony = play.pony();
        Canvas& canvas = play.game().canvas;
        canvas.begin_world({}, {});
        const Rig rig(pony);
        paint_pony(canvas, pony, rig);

        const int row = cells_ / columns, column = cells_ % columns;
        // Where the head goes. Cell 9 is in row 1, column 1, so its head is at 354, 515 and its
        // caption at 354, 619, just above the cell's lower edge at 640.
        const Vec2 middle{(column + 0.5) * cell.x, (row + 1) * cell.y - 125};  // leaves room for a hat
        for (const Draw& draw : canvas.list().world) {
            // std::get throws if the entry is of another kind, so paint_pony has to put nothing
            // but sprites in the world list.
            SpriteDraw sprite = std::get<SpriteDraw>(draw);
            // Places are measured from the head, so heads line up along a row whatever the pony's
            // age or pose. Distances and sprite scales shrink by the same zoom, or the parts would
            // come apart.
            sprite.at = middle + (sprite.at - rig.head.at) * zoom;
            sprite.look.scale = {sprite.look.scale.x * zoom, sprite.look.scale.y * zoom};
            sheet_.gui.emplace_back(sprite);
        }
        sheet_.gui.emplace_back(
            TextDraw{caption, middle + Vec2{0, 104}, {.size = 16, .colour = colours::plum, .align = Align::centre}});
        // The sheet grows row by row: eight cells make it 1888 by 320, and the ninth makes it 1888
        // by 640.
        sheet_.window = {columns * cell.x, (row + 1) * cell.y};
        ++cells_;
    }

    /// A cell for each piece of clothing, on a pony that `set_up` has had its way with.
    void add_clothes(double year, void (*set_up)(o_pony&)) {
        // There is a cell for each frame of the chest sprite, so clothes added to that sprite get
        // their cells without a change here.
        for (int piece = 0; piece < art::spr_pony_t_chest_f.frames(); ++piece) {
            o_pony& pony = next_pony(year);
            pony.current_shirt = piece;
            // Runs after the shirt is set, because some callers choose the side and the wings by
            // its number.
            set_up(pony);
            add(fmt::format("clothes {}", piece));
        }
    }

    // Runs after each test and names the file after it, so the hats end up in pony_hats.png.
    // Renaming a test renames its picture.
    void TearDown() override {
        sheet_.background = {222, 204, 234};
        shoot(sheet_, fmt::format("pony_{}", testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    Play play;

private:
    DrawList sheet_;
    // The cells filled so far, which is also the index of the next one.
    int cells_ = 0;
};

TEST_F(ModelSheet, manes) {
    for (const bool behind : {false, true}) {
        for (int mane = 0; mane < hair_count; ++mane) {
            // The mane isn't set here: next_pony takes it from the cell count, which keeps step
            // with `mane` through both rounds. A cell added before these loops would make the
            // captions wrong.
            next_pony().Side = behind;
            add(fmt::format("mane {}", mane));
        }
    }
}

// Each mane from behind in a row: on a pale, a dark and a middling pony, standing and lying on its back, and the
// pale and the dark one tipped over.
TEST_F(ModelSheet, manes_from_behind) {
    const std::tuple<const char*, Colour, Colour> looks[] = {
        {"pale", {255, 255, 255}, {255, 244, 192}},
        {"dark", {0, 0, 0}, {42, 28, 24}},
        {"middling", {251, 198, 216}, {111, 207, 180}},
    };
    enum class Stance { standing, lying, tipped };
    for (int mane = 0; mane < hair_count; ++mane) {
        for (const Stance stance : {Stance::standing, Stance::lying, Stance::tipped}) {
            for (const auto& [caption, coat, hair] : looks) {
                // Leaves 3 + 3 + 2 = 8 cells for a mane, which is exactly one row of the sheet.
                // The captions are compared as pointers, which holds because `caption` refers to
                // the entry of `looks` itself.
                if (stance == Stance::tipped && caption == std::get<0>(looks[2])) continue;
                o_pony& pony = next_pony(stance == Stance::standing ? 2 : 2.5);
                pony.current_hair = mane;
                pony.Color_main = coat;
                pony.Color_hair = hair;
                pony.Side = true;
                if (stance == Stance::lying) {
                    pony.is_ragdoll = false;
                    pony.Animation = Pose::lying_spine;
                }
                if (stance == Stance::tipped) {
                    // Turns all the bodies to the same angle, so the pony tips over as a whole.
                    // Just two frames follow, so it has little time to move from there.
                    for (Body* body : pony.bodies()) body->set_rotation(100);
                }
                const char* how = stance == Stance::lying ? ", lying" : stance == Stance::tipped ? ", tipped" : "";
                add(fmt::format("mane {} {}{}", mane, caption, how), 2);
            }
        }
    }
}

TEST_F(ModelSheet, hats) {
    for (const bool behind : {false, true}) {
        for (int hat = 0; hat < hat_count; ++hat) {
            o_pony& pony = next_pony();
            pony.Side = behind;
            pony.current_hat = hat;
            add(fmt::format("hat {}", hat));
        }
    }
}

TEST_F(ModelSheet, hats_on_unicorns_and_babies) {
    for (const double year : {2.5, 0.5}) {
        for (int hat = 0; hat < hat_count; ++hat) {
            o_pony& pony = next_pony(year);
            pony.corn_visible = true;
            pony.current_hair = hat % 2 == 0 ? 2 : 8;  // the tallest manes
            pony.current_hat = hat;
            add(fmt::format("hat {}", hat));
        }
    }
}

TEST_F(ModelSheet, ages_and_races) {
    // Each race takes ten cells, five ages from the front and then five from behind.
    for (const std::string race : {"earth", "unicorn", "pegasus"}) {
        for (const bool behind : {false, true}) {
            for (const double year : {0.0, 0.9, 1.0, 1.9, 2.5}) {
                o_pony& pony = next_pony(year);
                pony.Side = behind;
                // Of these ages, this holds for 2.5 alone.
                pony.year_draw_hair = year >= 2;
                pony.corn_visible = race == "unicorn";
                pony.Wing_visible = race == "pegasus";
                // Off for the age of 1.9 alone, so the pegasus cells show both states of the
                // wings.
                pony.Wing = year != 1.9;
                add(fmt::format("{}, {} years", race, year));
            }
        }
    }
}

TEST_F(ModelSheet, clothes) {
    add_clothes(2.5, [](o_pony&) {});
}

TEST_F(ModelSheet, clothes_from_behind) {
    add_clothes(2.5, [](o_pony& pony) { pony.Side = true; });
}

TEST_F(ModelSheet, clothes_over_a_swaddle) {
    // Shows shirts 2, 5, 8 and so on from behind and the others from the front.
    add_clothes(0.9, [](o_pony& pony) { pony.Side = pony.current_shirt % 3 == 2; });
}

TEST_F(ModelSheet, clothes_with_wings) {
    add_clothes(2.5, [](o_pony& pony) {
        pony.Wing_visible = true;
        // The shirts go round in threes: 0 is seen from the front with Wing on, 1 from behind with
        // it off, and 2 from behind with it on.
        pony.Side = pony.current_shirt % 3 != 0;
        pony.Wing = pony.current_shirt % 3 != 1;
    });
}

TEST_F(ModelSheet, faces) {
    for (int eye = 0; eye <= 10; ++eye) {
        next_pony().Eye = eye;
        add(fmt::format("eye {}", eye));
    }
    for (int lid = 1; lid <= 4; ++lid) {
        next_pony().Eye0 = lid;
        add(fmt::format("lid {}", lid));
    }
    // Goes one by one up to 13 and then by twos, 15, 17 and on to 43, which makes 29 mouths.
    for (int mouth = 0; mouth <= 43; mouth += mouth < 13 ? 1 : 2) {
        o_pony& pony = next_pony();
        pony.mouth = mouth;
        pony.EyeM = true;
        add(fmt::format("mouth {}", mouth));
    }
}

TEST_F(ModelSheet, care) {
    // Lambdas that capture nothing turn into plain function pointers, so a condition can't use
    // anything but the pony it is given.
    const std::pair<const char*, void (*)(o_pony&)> conditions[] = {
        {"dirty", [](o_pony& pony) { pony.PonyIsDirty = true; }},
        {"wet", [](o_pony& pony) { pony.PonyIsWet = 1; }},
        {"soaped", [](o_pony& pony) { pony.PonyInSoap = true; }},
        {"bottle", [](o_pony& pony) { pony.item_bottle_on = true; }},
        {"teat and nappy", [](o_pony& pony) { pony.item_soska_on = pony.item_pampers_on = true; }},
    };
    for (const double year : {0.0, 2.5}) {
        for (const bool behind : {false, true}) {
            for (const auto& [caption, bring_about] : conditions) {
                o_pony& pony = next_pony(year);
                pony.Side = behind;
                bring_about(pony);
                add(caption);
            }
        }
    }
    // The same game moves to the sea for the last two cells, so any cell meant for dry land has to
    // be added before this.
    play.enter(Room::room_underwater);
    for (const double year : {0.0, 2.5}) {
        next_pony(year);
        add("diving");
    }
}

TEST_F(ModelSheet, poses) {
    const std::tuple<const char*, Pose, Seat> poses[] = {
        {"on its face", Pose::lying_face, Seat::none},
        {"on its back", Pose::lying_spine, Seat::none},
        {"crawling left", Pose::lying_left_walk, Seat::none},
        {"crawling right", Pose::lying_right_walk, Seat::none},
        {"resting left", Pose::lying_left, Seat::none},
        {"resting right", Pose::lying_right, Seat::none},
        {"chair", Pose::sit_on_chair, Seat::chair},
        {"toilet", Pose::sit_on_toilet, Seat::toilet},
        {"bath", Pose::on_bath, Seat::bath},
        {"bed", Pose::on_bed, Seat::bed},
    };
    for (const bool winged : {false, true}) {
        for (const auto& [caption, pose, seat] : poses) {
            o_pony& pony = next_pony();
            // Put where the pony is, for the poses that need a seat. It doesn't show on the sheet,
            // since add paints the pony alone.
            play.game().create<Furniture>(pony.pos, seat);
            pony.Wing_visible = winged;
            // A posed pony is out of the physics, so this goes with setting Animation by hand.
            pony.is_ragdoll = false;
            // A pony rests as its last crawl left it.
            if (pose == Pose::lying_left || pose == Pose::lying_right) {
                // Eight frames of the matching crawl come first, and then the resting pose gets
                // the two frames of its own that add plays.
                pony.Animation = pose == Pose::lying_left ? Pose::lying_left_walk : Pose::lying_right_walk;
                play.frames(8);
            }
            pony.Animation = pose;
            add(caption, 2);
        }
    }
}

TEST_F(ModelSheet, reactions) {
    // The number is how many frames pass between setting the flag and painting, and so picks the
    // moment shown: the sneeze is painted after 110 frames, the cough after 8.
    const std::tuple<const char*, bool o_pony::*, int> reactions[] = {
        {"wow", &o_pony::SmEm_wow, 2},
        {"poor me", &o_pony::SmEm_poor, 2},
        {"likes it", &o_pony::SmEm_like, 2},
        {"no", &o_pony::SmEm_no, 2},
        {"fright", &o_pony::scare, 25},
        {"trembling", &o_pony::shake, 35},
        {"pain", &o_pony::pain, 8},
        {"crying", &o_pony::cry, 50},
        {"laughing", &o_pony::laugh, 30},
        {"scream", &o_pony::Scream, 15},
        {"sneeze", &o_pony::Chih, 110},
        {"cough", &o_pony::Kashel, 8},
        {"yawn", &o_pony::Zevok, 40},
        {"chewing", &o_pony::Eating, 20},
        {"swallowing", &o_pony::EatingOver, 15},
        {"spitting", &o_pony::EatingOverB, 12},
        {"dozing off", &o_pony::IsSleepStart, 150},
        {"asleep", &o_pony::IsSleep, 20},
        {"waking", &o_pony::IsSleepEnd, 20},
        {"straining", &o_pony::ICrapDown, 40},
    };
    for (const auto& [caption, flag, frames] : reactions) {
        o_pony& pony = next_pony();
        pony.pony_sleep = 500;
        pony.Animation = Pose::sit_on_toilet;  // which keeps it upright, with its face free
        pony.is_ragdoll = false;
        // Set through a pointer to member, so one loop serves all the flags. Each pony is new and
        // has just this one switched on here.
        pony.*flag = true;
        add(caption, frames);
    }
}

}  // namespace

TEST_P(Screen, pony_in_focus) {
    play.start_in(Room::room_game);
    play.frames(400);
    close_panels(play.game(), PanelKind::tip);
    o_pony& pony = play.pony();
    pony.Side = false;
    pony.item_pampers_on = true;
    pony.pony_food = 350;
    pony.pony_shit = 500;
    // Taps 150 above the pony's own position, turned into window coordinates at this moment, so no
    // frame may pass between working out the place and the tap.
    play.tap(play.in_window(pony.pos - Vec2{0, 150}));
    play.frames(30);
    shoot("pony_in_focus");
}

TEST_P(Screen, pony_in_tears) {
    play.start_in(Room::room_game);
    play.frames(400);
    o_pony& pony = play.pony();
    pony.Side = false;
    close_panels(play.game(), PanelKind::tip);
    pony.Bumplast = 5;
    pony.cry = true;
    play.frames(60);
    // The particles are made after the 60 frames of crying and just 7 frames before the picture,
    // so that it catches them early in their course.
    play.game().create<o_part_soap>(pony.pos + Vec2{-260, -140});
    play.game().create<o_part_watersplash>(pony.pos + Vec2{300, -60});
    play.game().create<o_part_hit>(pony.pos + Vec2{160, -200}, pony.Main_scale);
    play.frames(7);
    shoot("pony_in_tears");
}

}  // namespace tw
