/*
 * Paints a finished picture in a window of its own size, saves it as a PNG, and sets the Screen
 * scenes to run in English and Russian.
 */
#include "gallery.h"

#include <filesystem>

#include "platform/sdl/typeface.h"
#include "platform/sdl/window.h"

namespace tw {

void shoot(const DrawList& picture, const std::string& name) {
    const std::filesystem::path file = GALLERY_DIR "/screens/" + name + ".png";
    std::filesystem::create_directories(file.parent_path());

    const Typeface typeface(ASSETS_DIR);
    Window window(ASSETS_DIR, typeface, picture.window);
    window.paint(picture);
    EXPECT_TRUE(window.save_picture(file)) << file;
}

// The lambda names each run by its language, as in In/Screen.menu/en.
INSTANTIATE_TEST_SUITE_P(In, Screen, testing::Values("en", "ru"), [](const auto& scene) { return scene.param; });

}  // namespace tw
