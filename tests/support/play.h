#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/hud_buttons.h"
#include "app/tumblewick.h"
#include "core/choice_icons.h"
#include "core/saves/pony_file.h"
#include "support/fakes.h"
#include "support/scratch_area.h"

namespace tw {

struct PlaySetup {
    Os os = Os::linux_desktop;
    std::string language = "en";  ///< That of the OS, and so of a first launch.
    Vec2 window{1280, 800};
    std::uint64_t seed = 1;
    Http* http = nullptr;  ///< By default, `Play::http`.
};

/// A well-fed, rested pony of the given age, living at home.
PonyRecord test_pony(double year = 2.5, std::string name = "Test");

/// The real game without a window: real physics, real files in a temporary folder, and scripted input.
/// A test acts, waits for something, and checks what a player would see and hear.
class Play {
public:
    /// Nothing runs until `launch` or `start_in`, so that save files can be laid out first.
    explicit Play(PlaySetup setup = {});
    ~Play();

    /// Starts the program and plays on to the main menu. After an earlier launch, that one is dropped as in a crash.
    void launch();
    /// Launches, resumes as Play does, and goes to a room. Without any pony file, one pony is first put at home.
    void start_in(Room room);
    /// Starts where a pony lives, and gives the name of its file.
    std::string start_with_pony(Location location, Vec2 place, PonyRecord pony = test_pony());
    /// Changes the room at once.
    void enter(Room room);
    /// Ends the game as closing its window does.
    void quit();
    bool running() const { return running_; }
    Game& game() { return tumblewick_->game(); }

    /// Writes a pony file for the next launch, and gives its name, such as "saves/pony_nTest.pony".
    std::string add_pony_file(PonyRecord pony, Vec2 place = {4096, 2248});
    /// The oldest pony in the room. Throws when there is none.
    o_pony& pony();

    void frames(int count = 1);
    /// Plays until the condition holds; false if it still does not after `most` frames.
    [[nodiscard]] bool until(const std::function<bool()>& condition, int most);

    // Input. Points are window pixels (see `in_window`), and each of these plays one frame for each thing it does.

    void move_to(Vec2 point);
    void press(Key key = Key::left_button);
    void release(Key key = Key::left_button);
    void stroke(Key key);
    void tap(Vec2 point, Key button = Key::left_button);
    /// Taps the middle of a sprite that the last frame showed. Throws when it showed none.
    void tap(const Sheet& sheet, int frame);
    void tap(HudIcon icon);
    void tap(ChoiceIcon icon);
    /// Moves the pointer evenly to a point.
    void glide_to(Vec2 point, int frame_count);
    /// Moves the pointer evenly to a point of the room, even while the camera moves.
    void glide_in_room(Vec2 room_point, int frame_count);
    /// Presses on a thing in the room, or so far beside it, and does not let go.
    void grab(const Object& thing, Vec2 beside = {});
    /// Carries what is held to a point of the room, and lets it come to rest there.
    void carry_to(Vec2 room_point);
    void resize(Vec2 window);
    Vec2 in_window(Vec2 room_point) { return game().view.to_window(room_point); }

    // What the last frame showed, and what has been heard.

    const DrawList& picture() { return game().canvas.list(); }
    /// Every use of a sheet, or of one of its frames, from back to front, with `at` in window pixels.
    std::vector<SpriteDraw> sprites(const Sheet& sheet, std::optional<int> frame = std::nullopt);
    bool shows(const Sheet& sheet, std::optional<int> frame = std::nullopt) { return !sprites(sheet, frame).empty(); }
    bool shows(HudIcon icon);
    std::vector<TextDraw> texts();
    /// Whether any text holds these words.
    bool shows(std::string_view words);
    /// How often a sound has been played since the launch.
    int heard(const Sound& sound) const;

    /// A number as it stands on the disk; NaN when it is not there.
    double stored(const std::string& file, const std::string& section, const std::string& key) const;

    ScratchArea disk;
    FakeSystem system;
    RecordingSpeaker speaker;
    FakeHttp http;
    std::set<Room> rooms_seen;  ///< In all launches.

private:
    PlaySetup setup_;
    std::unique_ptr<FontMetrics> font_;
    std::unique_ptr<Tumblewick> tumblewick_;
    Vec2 pointer_{-1000, -1000};
    bool running_ = false;
};

}  // namespace tw
