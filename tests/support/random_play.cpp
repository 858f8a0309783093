/*
 * Plays the game with seeded random input and stops at the first check that finds its state
 * broken. `run` lays out save files, launches, repeats `do_anything` until enough frames have
 * passed, then finds the menu and takes a fingerprint. Pointer and key actions go through `send`
 * and `wait`, which count frames in `result_` and call `check` after each one. A failed `demand`
 * ends the run through an exception, which `run` turns into the result's fault text.
 */
#include "support/random_play.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/playfield.h"
#include "pony/pony.h"
#include "support/play.h"

namespace tw {
namespace {

constexpr int frames_to_find_the_menu = 1'000'000;  // blind taps can take long to make a first pony

bool finite(Vec2 point) {
    // A NaN or infinity in either coordinate carries into the sum, and opposite infinities add up
    // to NaN.
    return std::isfinite(point.x + point.y);
}

void demand(bool sound, const char* fault) {
    if (!sound) throw std::runtime_error(fault);
}

class Toddler {
public:
    explicit Toddler(std::uint64_t seed)
        : dice_(seed), play_({.os = static_cast<Os>(seed % 4), .language = dice_.pick({"en", "ru"}), .seed = seed}) {}

    RandomPlayResult run(std::int64_t frames) {
        try {
            lay_out_saves();
            play_.launch();
            while (result_.frames < frames) do_anything();
            find_the_menu();
            take_fingerprint();
        } catch (const std::exception& error) {
            result_.fault = fmt::format("{} (frame {}, room {})", error.what(), result_.frames,
                                        static_cast<int>(play_.game().room()));
        }
        // Outside the `try`, so a failed run reports its rooms too.
        result_.rooms_visited = play_.rooms_seen.size();
        return result_;
    }

private:
    void lay_out_saves() {
        if (dice_.one_in(4)) return;  // a first launch
        Stats stats;
        const bool rich = dice_.one_in(2);
        stats.money = stats.rubins = rich ? 1'000'000 : 0;
        stats.item_count.fill(rich ? 20 : 0);
        SCR_PlayerStats(play_.disk.area, StatsMode::save, stats);
        for (int left = dice_.whole(1, 6); left > 0; --left) {
            // The number keeps the names apart, and with them the file names that `test_pony`
            // derives.
            PonyRecord pony = test_pony(dice_.real(2.5), "Pony" + std::to_string(left));
            pony.Wing_visible = dice_.one_in(2);
            pony.pony_layer = static_cast<Location>(dice_.one_in(2) ? 0 : dice_.whole(0, 4));
            pony.pony_food = dice_.real(1000);
            pony.pony_sleep = dice_.real(1000);
            play_.add_pony_file(pony, {dice_.real(2000, 5900), 2248});
        }
    }

    void do_anything() {
        // A roll of 869 uses the pointer, 870 a key, 960 resizes, 980 changes rooms and 995
        // restarts, in about half the cases without quitting first, as after a crash.
        const int roll = dice_.whole(0, 999);
        if (roll < 870) return use_pointer();
        if (roll < 960) return use_key();
        if (roll < 980) return resize();
        if (roll < 995) return wander();
        if (dice_.one_in(2)) play_.quit();
        play_.launch();
    }

    void use_pointer() {
        const Key button = dice_.one_in(8) ? dice_.pick({Key::right_button, Key::middle_button}) : Key::left_button;
        pointer_ = something_to_touch();
        send({InputEvent::Type::press, button, pointer_});
        if (dice_.one_in(2)) {
            const Vec2 target = dice_.one_in(2) ? something_to_touch() : anywhere();
            for (int left = dice_.whole(1, 40); left > 0; --left) {
                // Each step covers its share of the way that is left, so the last one, with `left`
                // at 1, ends on the target.
                pointer_ += (target - pointer_) / left;
                send({.at = pointer_});
            }
            if (dice_.one_in(3)) wait(dice_.whole(1, 120));
        }
        send({InputEvent::Type::release, button, pointer_});
        wait(dice_.one_in(20) ? dice_.whole(1, 400) : dice_.whole(1, 12));
    }

    void use_key() {
        const auto key = static_cast<Key>(dice_.whole(static_cast<int>(Key::a), key_count - 1));
        if (key == Key::escape && !dice_.one_in(4)) return;
        const Key modifier = dice_.pick({Key::shift, Key::control});
        const bool modified = dice_.one_in(4);
        if (modified) send({InputEvent::Type::press, modifier});
        send({InputEvent::Type::press, key});
        // The key is still down here, so keys and clicks are also tried together, but not with 12
        // or more ponies in the room.
        if (dice_.one_in(4) && play_.game().count<o_pony>() < 12) use_pointer();
        send({InputEvent::Type::release, key});
        if (modified) send({InputEvent::Type::release, modifier});
    }

    void resize() {
        const double height = dice_.whole(500, 1080);
        play_.resize({std::floor(height * dice_.real(0.8, 3.6)), height});
    }

    /// Chance alone seldom walks a pony to the far ends of town.
    void wander() {
        if (!play_.game().isStarted) return;
        play_.game().change_room(static_cast<Room>(dice_.whole(static_cast<int>(Room::room_game), room_count - 1)));
        wait(2);
    }

    void find_the_menu() {
        // Each `use_pointer` plays at least three frames, so the deadline is sure to come if the
        // menu does not.
        const std::int64_t deadline = result_.frames + frames_to_find_the_menu;
        while (!play_.game().in(Room::room_menu)) {
            demand(result_.frames < deadline, "the pointer finds no way back to the menu");
            use_pointer();
        }
    }

    Vec2 anywhere() { return {dice_.real(play_.game().window.x), dice_.real(play_.game().window.y)}; }

    // Aims at a drawn GUI sprite about half the time, at an object about a third of the time, and
    // otherwise anywhere. Spots outside the window are dropped, and an empty list also falls back
    // to anywhere.
    Vec2 something_to_touch() {
        std::vector<Vec2> spots;
        if (dice_.one_in(2)) {
            for (const Draw& draw : play_.picture().gui) {
                if (const auto* sprite = std::get_if<SpriteDraw>(&draw)) spots.push_back(sprite->at);
            }
        } else if (!dice_.one_in(3)) {
            for (const Object& thing : play_.game().all<Object>()) spots.push_back(play_.in_window(thing.pos));
        }
        std::erase_if(spots, [&](Vec2 spot) { return !play_.game().canvas.window().contains(spot); });
        return spots.empty() ? anywhere() : dice_.pick(spots);
    }

    void send(const InputEvent& event) {
        play_.game().input.push(event);
        wait(1);
    }

    void wait(int frames) {
        for (; frames > 0; --frames, ++result_.frames) {
            play_.frames();
            // Input may have closed the game, so it starts again at once and the next event finds
            // one running.
            if (!play_.running()) play_.launch();
            check();
        }
    }

    void check() {
        Game& game = play_.game();
        demand(game.money >= 0 && game.rubins >= 0, "a balance is negative");
        demand(std::ranges::min(game.item_count) >= 0, "a stock count is negative");
        demand(finite(game.camera), "the camera is not a number");
        // `relaunch` does not clear the reports, so one from an earlier launch still counts.
        demand(play_.disk.reports.empty(), "a save failed");
        for (const Object& thing : game.all<Object>()) demand(finite(thing.pos), "a position is not a number");
        for (o_pony& pony : game.all<o_pony>()) {
            demand(std::isfinite(pony.pony_food + pony.pony_water + pony.pony_sleep + pony.year),
                   "a need is no number");
            demand(playfield.grown(400).contains(pony.my_rag_body.position()), "a pony has left the playfield");
        }
        for (const Draw& draw : play_.picture().world) {
            const auto* sprite = std::get_if<SpriteDraw>(&draw);
            demand(!sprite || (finite(sprite->at) && std::isfinite(sprite->look.angle)), "a sprite is nowhere");
        }
        // The list would otherwise grow with each sound until the next launch.
        play_.speaker.played.clear();
    }

    void take_fingerprint() {
        result_.fingerprint =
            fmt::format("{} {} {}\n", result_.frames, play_.game().random.next(), play_.game().camera.x);
        // Quitting before the files are read lets the fingerprint include whatever the game writes
        // on its way out.
        play_.quit();
        // Directory order is unspecified, so a sorted set is needed to make equal disks give equal
        // text.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(play_.disk.root)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(play_.disk.root));
        }
        for (const std::string& name : names) result_.fingerprint += name + "\n" + play_.disk.contents(name);
    }

    // Must stay above `play_`, whose initialiser already draws the language from it.
    Random dice_;
    Play play_;
    Vec2 pointer_;
    RandomPlayResult result_;
};

}  // namespace

RandomPlayResult play_at_random(std::uint64_t seed, std::int64_t frames) {
    return Toddler(seed).run(frames);
}

}  // namespace tw
