#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/draw_list.h"
#include "platform/runtime/input.h"

namespace tw {

class Typeface;

/// The game's window, with its pointer and keyboard.
class Window {
public:
    /// Throws when there is no display. Without a size it opens at 1280 by 800, or less on a smaller display.
    Window(const std::string& assets, const Typeface& typeface, std::optional<Vec2> size);
    ~Window();

    /// The size as the game sees it: see `size_seen_by_game`.
    Vec2 size() const;
    void set_size(Vec2 size);

    /// Passes on what the player has done. False when the window is closed or the program is told to end.
    bool poll(Input& input);

    /// Paints the next picture, and gives the number of draw calls that it took.
    int paint(const DrawList& list);
    /// Writes the picture just painted as a PNG file; false when that fails.
    bool save_picture(const std::string& path);
    void show();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The game's zoom would reach 0 in a very tall window. So it sees one of the same shape that is at most 1080 pixels
/// tall, and its picture is scaled up.
Vec2 size_seen_by_game(Vec2 real_size);

}  // namespace tw
