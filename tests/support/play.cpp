/*
 * Drives the real game frame by frame with scripted input and reads back what it drew, played and
 * saved. `launch` builds a new game on the same disk, and calls that touch the game need it to
 * have run first. Input helpers push an event at `pointer_` and then run a frame through `frames`,
 * which does nothing more once the game has ended, until the next launch. Queries such as
 * `sprites` and `texts` look at the latest picture, so a change shows there only after a frame has
 * been played.
 */
#include "support/play.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/travel.h"
#include "platform/sdl/typeface.h"
#include "pony/pony.h"

namespace tw {

PonyRecord test_pony(double year, std::string name) {
    // Initialisers run in order, so the id copies the name before the next line moves it away.
    return {.my_random_id = "pony_n" + name + ".pony",
            .Name = std::move(name),
            .Color_main = {255, 214, 165},
            .Color_outline = {191, 150, 115},
            .Color_eye = {70, 190, 120},
            .Color_eye2 = {191, 160, 124},
            .Color_hair = {235, 110, 90},
            .year = year,
            .Main_scale = 0.2 + year / 19.5,
            .InBondages = year < 1,
            .pony_food = 900,
            .pony_water = 900,
            .pony_sleep = 900};
}

Play::Play(PlaySetup setup) : setup_(std::move(setup)), font_(std::make_unique<Typeface>(ASSETS_DIR)) {
    system.os_type = setup_.os;
    system.os_language = setup_.language;
    system.clock = setup_.seed * 1'000'000;
}

Play::~Play() = default;

void Play::launch() {
    // The old game is destroyed before the save area it was given is replaced, and without a call
    // to `quit`.
    tumblewick_.reset();
    disk.relaunch();
    speaker.played.clear();
    const Platform platform{system, disk.area, speaker, setup_.http ? *setup_.http : http, *font_};
    tumblewick_ = std::make_unique<Tumblewick>(platform, setup_.window);
    running_ = true;
    frames(3);
}

void Play::start_in(Room room) {
    if (pony_files(disk.area).empty()) add_pony_file(test_pony());
    launch();
    resume_or_record_location(game());
    if (!is_world_room(room)) frames();
    enter(room);
}

std::string Play::start_with_pony(Location location, Vec2 place, PonyRecord pony) {
    pony.pony_layer = location;
    std::string file = add_pony_file(std::move(pony), place);
    SCR_SaveRoomIndex(disk.area, location);
    start_in(room_of(location));
    return file;
}

void Play::enter(Room room) {
    game().change_room(room);
    frames(2);
}

void Play::quit() {
    game().quit();
    frames();
}

std::string Play::add_pony_file(PonyRecord pony, Vec2 place) {
    SCR_Savepony(disk.area, PonyFileMode::save, pony, place);
    return "saves/" + std::move(pony.my_random_id);
}

o_pony& Play::pony() {
    if (auto* pony = game().first<o_pony>()) return *pony;
    throw std::runtime_error("there is no pony in the room");
}

void Play::frames(int count) {
    for (; count > 0 && running_; --count) {
        rooms_seen.insert(game().room());
        running_ = tumblewick_->run_frame();
    }
}

bool Play::until(const std::function<bool()>& condition, int most) {
    for (; most > 0 && !condition(); --most) frames();
    // The condition runs once more after the loop, even when it has just held, so it must not
    // change anything by being called.
    return condition();
}

void Play::move_to(Vec2 point) {
    game().input.push({.at = pointer_ = point});
    frames();
}

void Play::press(Key key) {
    game().input.push({InputEvent::Type::press, key, pointer_});
    frames();
}

void Play::release(Key key) {
    game().input.push({InputEvent::Type::release, key, pointer_});
    frames();
}

void Play::stroke(Key key) {
    press(key);
    release(key);
}

void Play::tap(Vec2 point, Key button) {
    pointer_ = point;
    stroke(button);
}

void Play::tap(const Sheet& sheet, int frame) {
    const std::vector<SpriteDraw> shown = sprites(sheet, frame);
    if (shown.empty()) {
        throw std::runtime_error("nothing shows frame " + std::to_string(frame) + " of " + std::string(sheet.name));
    }
    // The list runs from back to front, so the last entry is the one drawn on top.
    tap(shown.back().at);
}

void Play::tap(HudIcon icon) {
    tap(art::SPHUD, static_cast<int>(icon));
}

void Play::tap(ChoiceIcon icon) {
    tap(art::SPCreatingPonyHUD2, frame_of(icon));
}

void Play::glide_to(Vec2 point, int frame_count) {
    // Dividing what is left by the steps left lands on the point: from 0 to 100 in 4 frames gives
    // 25, 50, 75, 100.
    for (int left = frame_count; left > 0; --left) move_to(pointer_ + (point - pointer_) / left);
}

void Play::glide_in_room(Vec2 room_point, int frame_count) {
    // The start is fixed in room coordinates, and each step is converted with the view of that
    // moment, which makes up for camera movement.
    const Vec2 start = game().view.to_room(pointer_);
    for (int done = 1; done <= frame_count; ++done)
        move_to(in_window(start + (room_point - start) * done / frame_count));
}

void Play::grab(const Object& thing, Vec2 beside) {
    move_to(in_window(thing.pos + beside));
    press();
}

void Play::carry_to(Vec2 room_point) {
    glide_in_room(room_point, 120);
    // The pointer is already there, so this keeps it over the point for 90 more frames while the
    // camera may still move.
    glide_in_room(room_point, 90);
}

void Play::resize(Vec2 window) {
    // Kept in the setup too, so a relaunch opens at the same size.
    game().window = setup_.window = window;
    frames();
}

std::vector<SpriteDraw> Play::sprites(const Sheet& sheet, std::optional<int> frame) {
    std::vector<SpriteDraw> found;
    const auto search = [&](const std::vector<Draw>& layer, const View& view) {
        for (const Draw& draw : layer) {
            const auto* sprite = std::get_if<SpriteDraw>(&draw);
            // Sheets are compared by address. Without a wanted frame, `value_or` compares the
            // sprite's frame with itself, so the frame rules nothing out.
            if (!sprite || sprite->sheet != &sheet || sprite->frame != frame.value_or(sprite->frame)) continue;
            found.emplace_back(*sprite).at = view.to_window(sprite->at);
        }
    };
    search(picture().world, picture().view);
    search(picture().gui, View{});
    return found;
}

bool Play::shows(HudIcon icon) {
    return shows(art::SPHUD, static_cast<int>(icon));
}

std::vector<TextDraw> Play::texts() {
    std::vector<TextDraw> found;
    for (const auto* layer : {&picture().world, &picture().gui}) {
        for (const Draw& draw : *layer) {
            if (const auto* text = std::get_if<TextDraw>(&draw)) found.push_back(*text);
        }
    }
    return found;
}

bool Play::shows(std::string_view words) {
    return std::ranges::any_of(texts(),
                               [&](const TextDraw& draw) { return draw.text.find(words) != std::string::npos; });
}

int Play::heard(const Sound& sound) const {
    return static_cast<int>(std::ranges::count(speaker.played, &sound, &Playback::sound));
}

double Play::stored(const std::string& file, const std::string& section, const std::string& key) const {
    // NaN equals nothing, so a comparison with an expected number fails when the file, section or
    // key is missing.
    constexpr double missing = std::numeric_limits<double>::quiet_NaN();
    const auto ini = IniFile::parse(disk.contents(file));
    return ini ? ini->read_real(section, key, missing) : missing;
}

}  // namespace tw
