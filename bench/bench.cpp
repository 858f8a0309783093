// Measures the game against its targets for speed and memory. It needs a display; `make bench` brings its own.
// An argument picks one group: tour, frames, memory or drawing.

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "house/hose.h"
#include "platform/audio/openal_speaker.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/typeface.h"
#include "platform/sdl/window.h"
#include "pony/pony.h"
#include "support/play.h"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double seconds_taken(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(std::string_view what, const std::string& measured, std::string_view target) {
    fmt::print("{:<52}{:<62}target: {}\n", what, measured, target);
}

double resident_megabytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The furnished home with grown, dressed ponies of every race, all within the window.
void start_crowded_home(Play& play, int ponies) {
    for (int i = 0; i < ponies; ++i) {
        PonyRecord pony = test_pony(2.5, "Pony" + std::to_string(i));
        pony.Wing_visible = i % 3 == 1;
        pony.corn_visible = i % 3 == 2;
        pony.current_hair = i % 10;
        pony.current_hat = pony.current_shirt = i % 30;
        play.add_pony_file(pony, {3500 + 1000.0 * (i * 7 % ponies) / ponies, 2248});
    }
    play.start_in(Room::room_game);
    play.frames(120);
}

void look_after_ponies(Play& play) {
    for (o_pony& pony : play.game().all<o_pony>()) pony.pony_food = pony.pony_water = pony.pony_sleep = 900;
    play.speaker.played.clear();
}

struct FrameCost {
    double frame = 0, physics = 0;
};

/// Each frame is followed by a bare step, so both meet the same bodies in the same state. The ponies are kept from
/// lying down, since a pose takes their bodies out of the physics and would leave nothing to compare with.
FrameCost windowless_frame_cost(int ponies) {
    constexpr int frames = 10'000;
    Play play;
    start_crowded_home(play, ponies);
    FrameCost cost;
    for (int frame = 0; frame < frames; ++frame) {
        look_after_ponies(play);
        for (o_pony& pony : play.game().all<o_pony>()) pony.is_ragdoll = true;
        cost.frame += seconds_taken([&] { play.frames(); }) / frames;
        cost.physics += seconds_taken([&] { play.game().physics.step(); }) / frames;
    }
    return cost;
}

void measure_frames() {
    const FrameCost ten = windowless_frame_cost(10), fifty = windowless_frame_cost(50);
    report("windowless frame, 10 ponies",
           fmt::format("{:.0f} us, {:.2f} bare physics steps", ten.frame * 1e6, ten.frame / ten.physics), "3 steps");
    report("windowless frame, 50 ponies",
           fmt::format("{:.0f} us, {:.2f} times the above", fifty.frame * 1e6, fifty.frame / ten.frame), "5.5 times");
}

/// Each frame is timed from the start of its step to the end of its showing, without waiting for the display: under
/// Xvfb that wait is a timer that runs a little fast or slow, and it would make frames that took half their time look
/// late. So the figures are the frames' own work, and a frame is late when that takes more than a sixtieth of a
/// second. The software renderer draws on a thread for each core, so the count of cores goes with them.
void measure_drawing() {
    constexpr int frames = 600;
    setenv("SDL_RENDER_VSYNC", "0", 1);  // read by the window as it opens
    const Typeface typeface(ASSETS_DIR);
    Window window(ASSETS_DIR, typeface, Vec2{1280, 800});
    Play play;
    start_crowded_home(play, 10);
    play.game().pony_captured = nullptr;
    play.game().camera.x = 4000;
    const auto show_frame = [&] {
        play.frames();
        window.paint(play.picture());
        window.show();
    };
    for (int frame = 0; frame < 60; ++frame) show_frame();  // the player looks at the home before taking the hose
    report("draw calls, 10 ponies", std::to_string(window.paint(play.picture())), "60");

    play.move_to(play.in_window(play.game().first<o_home_hoseHEAD>()->pos));
    play.press();
    double taken = 0, slowest = 0;
    int late = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double frame_taken = seconds_taken(show_frame);
        taken += frame_taken;
        slowest = std::max(slowest, frame_taken);
        late += frame_taken > 1.0 / 60 ? 1 : 0;
    }
    const bool spraying = play.game().first<o_home_hoseHEAD>()->held();
    const char* threads = std::getenv("LP_NUM_THREADS");
    report("the same with the hose running, software renderer",
           spraying ? fmt::format("{:.1f} ms a frame, slowest {:.1f} ms, {} of {} late, {} threads",
                                  taken / frames * 1e3, slowest * 1e3, late, frames,
                                  threads ? threads : std::to_string(std::thread::hardware_concurrency()))
                    : "THE HOSE WAS DROPPED",
           "60 frames a second, none late");
}

/// The game on its real adapters, waits for the drive included, as the program puts it together.
struct RealGame {
    RealGame() { disk.area.disk().sync = true; }

    void show_frame() {
        tumblewick.run_frame();
        window.paint(tumblewick.game().canvas.list());
        window.show();
    }

    Typeface typeface{ASSETS_DIR};
    Window window{ASSETS_DIR, typeface, Vec2{1280, 800}};
    Desktop desktop{std::nullopt, 1};
    ScratchArea disk;
    OpenAlSpeaker speaker{ASSETS_DIR "/sounds"};
    std::unique_ptr<Http> http = make_https_client();
    Tumblewick tumblewick{{desktop, disk.area, speaker, *http, typeface}, window.size()};
};

/// Runs in a process of its own, so that its start and its memory are those of a launch.
void launch_and_tour() {
    RealGame real;
    Game& game = real.tumblewick.game();
    while (!game.in(Room::room_menu)) real.show_frame();
    real.show_frame();
    std::puts("the menu is drawn");
    std::fflush(stdout);

    for (int i = 0; i < location_count; ++i) {
        PonyRecord pony = test_pony(2.5, "Pony" + std::to_string(i));
        pony.pony_layer = static_cast<Location>(i % 4);
        SCR_Savepony(real.disk.area, PonyFileMode::save, pony, {4096, 2248});
    }
    game.isStarted = true;
    double longest = 0;
    for (int room = static_cast<int>(Room::room_game); room < room_count; ++room) {
        game.change_room(static_cast<Room>(room));
        for (int frame = 0; frame < 240; ++frame) {
            game.pony_captured = nullptr;
            if (frame > 1) game.camera.x = 2000 + 21.0 * frame;  // across the whole room
            longest = std::max(longest, seconds_taken([&] { real.show_frame(); }));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("longest stall on a tour of all rooms", fmt::format("{:.3f} s", longest), "0.15 s");
    report("peak memory on that tour", fmt::format("{:.0f} MB", static_cast<double>(usage.ru_maxrss) * 1024 / 1e6),
           "200 MB");
}

void measure_launch_and_tour() {
    std::array<char, 256> line{};
    std::FILE* child = nullptr;
    const auto read_line = [&] { return child && std::fgets(line.data(), line.size(), child); };
    const std::string command = fmt::format("/proc/{}/exe --tour", getpid());
    const double taken = seconds_taken([&] {
        child = popen(command.c_str(), "r");
        if (!read_line()) throw std::runtime_error("the game did not start");
    });
    report("launch to the drawn menu", fmt::format("{:.3f} s", taken), "0.5 s");
    while (read_line()) std::fputs(line.data(), stdout);
    pclose(child);
}

void measure_memory_over_time() {
    constexpr int warm_up = 100'000, frames = 1'000'000;
    Play play;
    start_crowded_home(play, 3);
    Random dice(1);
    double warm = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == warm_up) warm = resident_megabytes();
        if (frame % 5000 == 0) play.enter(frame % 20'000 == 0 ? Room::room_street : Room::room_game);
        if (const o_pony* pony = play.game().first<o_pony>(); pony && frame % 200 == 0) {
            play.move_to(play.in_window(pony->pos));
            play.press();
            play.glide_to({dice.real(200, 1080), dice.real(100, 500)}, 20);
            play.release();
        }
        look_after_ponies(play);
        play.frames();
    }
    report("memory over a million windowless frames",
           fmt::format("{:.2f} MB when warm, then {:+.2f} MB", warm, resident_megabytes() - warm), "flat");
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--tour") {
        tw::launch_and_tour();
        return 0;
    }
    const auto wanted = [&](std::string_view name) { return argc < 2 || argv[1] == name; };
    if (wanted("tour")) tw::measure_launch_and_tour();
    if (wanted("frames")) tw::measure_frames();
    if (wanted("memory")) tw::measure_memory_over_time();
    if (wanted("drawing")) tw::measure_drawing();
}
