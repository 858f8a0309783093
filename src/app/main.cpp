/*
 * Sets up the window, sound, saves and network client, and drives the game on top of them until it
 * quits. Each turn of the loop waits for the pacer, reads input, runs the frames that are due and
 * paints one picture. Errors travel up to main, which prints them and returns 1.
 */
#include <iostream>
#include <thread>
#include <utility>

#include "app/options.h"
#include "app/tumblewick.h"
#include "platform/audio/openal_speaker.h"
#include "platform/net/http.h"
#include "platform/runtime/pacer.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/typeface.h"
#include "platform/sdl/window.h"
#include "platform/storage/save_area.h"

namespace tw {
namespace {

void complain(std::string_view message) {
    std::cerr << "tumblewick: " << message << '\n';
}

// Screenshots are written between painting and showing. The list is emptied as it is taken, so
// each path is tried once, and a failed write is only reported.
void present(Window& window, Desktop& desktop, const DrawList& picture) {
    window.paint(picture);
    for (const std::string& path : std::exchange(desktop.screenshots_due, {})) {
        if (!window.save_picture(path)) complain("cannot write " + path);
    }
    window.show();
}

void run_until_quit(Tumblewick& tumblewick, Window& window, Desktop& desktop) {
    Pacer pacer(Pacer::Clock::now());
    while (true) {
        std::this_thread::sleep_until(pacer.next_frame());
        // Closing the window only asks the game to quit. The loop ends when run_frame returns
        // false.
        if (!window.poll(tumblewick.game().input)) tumblewick.game().quit();
        tumblewick.game().window = window.size();

        // After a late wake-up several frames may be due, and they all run before one picture is
        // painted.
        for (int due = pacer.frames_due(Pacer::Clock::now()); due > 0; --due) {
            if (!tumblewick.run_frame()) return;
        }
        try {
            present(window, desktop, tumblewick.game().canvas.list());
        } catch (const std::exception&) {
            // Whatever has become of the pictures, the game is saved first.
            tumblewick.game().quit();
            // Gives the game one more frame to act on the quit before the error goes on to main.
            tumblewick.run_frame();
            throw;
        }
    }
}

void play(const Options& options) {
    const std::string assets = find_assets();
    const Typeface typeface(assets);
    Window window(assets, typeface, options.size);
    Desktop desktop(options.platform, options.seed);
    SaveArea saves(options.save_dir ? *options.save_dir : default_save_folder(), complain);
    OpenAlSpeaker speaker(assets + "/sounds");
    const std::unique_ptr<Http> http = make_https_client();

    // Declared last and so destroyed first, while the services handed to it still exist.
    Tumblewick tumblewick({desktop, saves, speaker, *http, typeface}, window.size());
    run_until_quit(tumblewick, window, desktop);
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
    try {
        if (const auto options = tw::parse_options(argc, argv)) tw::play(*options);
        return 0;
    } catch (const std::exception& error) {
        tw::complain(error.what());
        return 1;
    }
}
