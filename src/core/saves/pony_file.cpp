/*
 * Keeps each pony in a file of its own under "saves/", named by `my_random_id`, with its values in
 * the "DATA" section. `write_pony` and `read_pony` mirror each other key by key, and the reading
 * side bounds or replaces values that the game could not use. The room needs a second source: a
 * stored layer is checked against the saved location before it is handed out, both for a whole
 * pony and for the bare list of rooms.
 */
#include "core/saves/pony_file.h"

#include "core/saves/environment.h"
#include "core/saves/section.h"
#include "core/saves/stats.h"
#include "platform/runtime/random.h"

namespace tw {
namespace {

// The order must match `Pose`, since a pose is the index of its name. The texts themselves are
// stored, so with a changed one, ponies saved in that pose would read as `Pose::none`.
constexpr EnumArray<Pose, std::string_view, 11> pose_names{{"NULL", "Lying_face", "Lying_spine", "Lying_left",
                                                            "Lying_right", "Lying_left_walk", "Lying_right_walk",
                                                            "Sit on chair", "Sit on toilet", "On bath", "On bed"}};

std::string path_of(const std::string& file_name) {
    return "saves/" + file_name;
}

// "Sit on chair" is found at index 7, which is `Pose::sit_on_chair`. An unknown or empty name
// gives `Pose::none`.
Pose pose_named(std::string_view name) {
    const auto found = std::ranges::find(pose_names, name);
    return found == pose_names.end() ? Pose::none : static_cast<Pose>(found - pose_names.begin());
}

/// Cuts a name that was edited to be far longer than any the game makes, between two letters.
std::string shortened(std::string name) {
    // The limit counts bytes, not letters.
    std::size_t length = 128;
    if (name.size() <= length) return name;
    // In UTF-8, the bytes after the first of a letter have the form 10xxxxxx. If a two-byte letter
    // fills bytes 127 and 128, the cut moves back from 128 to 127 and the whole letter goes, not
    // half of it.
    const auto continues_letter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (length > 0 && continues_letter(name[length])) --length;
    name.resize(length);
    return name;
}

void write_pony(const SectionWriter& out, const PonyRecord& pony, Vec2 place, bool newborn) {
    out.number("color_outline", pony.Color_outline.packed());
    out.number("color_main", pony.Color_main.packed());
    out.number("color_eye2", pony.Color_eye2.packed());
    out.number("color_eye", pony.Color_eye.packed());
    out.text("name", pony.Name);
    out.number("color_hair", pony.Color_hair.packed());
    out.number("corn", pony.corn_visible);
    out.number("wing", pony.Wing_visible);
    out.number("year", pony.year);
    out.number("likelyjob", pony.likely_job);
    out.number("food", pony.pony_food);
    out.number("water", pony.pony_water);
    out.number("sleep", pony.pony_sleep);
    out.number("shit", pony.pony_shit);
    out.number("size", pony.Main_scale);
    out.number("layer", static_cast<int>(pony.pony_layer));
    out.number("cur_hat", pony.current_hat);
    // Without this key and "cur_hair", the reader gives `nothing_worn` and mane style 0.
    if (!newborn) out.number("cur_cloth", pony.current_shirt);
    out.number("DEAD", pony.DEAD);
    out.number("bond", pony.InBondages);
    out.place("last", place);
    out.text("Animation", pose_names[newborn ? Pose::none : pony.Animation]);
    // A newborn is stored as a ragdoll with no pose, whatever the record says.
    out.number("is_ragdoll", newborn || pony.is_ragdoll);
    if (!newborn) out.number("cur_hair", pony.current_hair);
}

// A layer that is not a whole number in range reads as 0, the home. Both readers of rooms go
// through here and so agree.
Location read_layer(const SectionReader& in) {
    return static_cast<Location>(in.entry("layer", 0, location_count - 1, 0));
}

/// The game ended on the way to the dive, and the pony would be stranded there.
Location unstranded(Location layer, Location saved) {
    // With the saved location at the beach, a pony stored underwater comes back on the beach. With
    // the saved location underwater too, it stays there.
    return layer == Location::underwater && saved != Location::underwater ? Location::beach : layer;
}

PonyRecord read_pony(const SectionReader& in) {
    // A colour is one packed number. Anything outside 0 to 0xFFFFFF, or with a fraction, reads as
    // 0.
    const auto colour = [&](const char* key) { return Colour::from_packed(in.entry(key, 0, 0xFFFFFF, 0)); };
    // Needs are clamped instead of replaced: 1200 becomes 1000 and -5 becomes 0.
    const auto need = [&](const char* key) { return in.level(key, 0, 1000, 0); };

    PonyRecord pony;
    pony.Color_outline = colour("color_outline");
    pony.Color_main = colour("color_main");
    pony.Color_eye2 = colour("color_eye2");
    pony.Color_eye = colour("color_eye");
    pony.Name = shortened(in.text("name", pony.Name));
    pony.Color_hair = colour("color_hair");
    pony.corn_visible = in.flag("corn", false);
    pony.Wing_visible = in.flag("wing", false);
    pony.year = in.level("year", 0, 2.5, 0);
    pony.likely_job = in.real("likelyjob", 0);
    pony.pony_food = need("food");
    pony.pony_water = need("water");
    pony.pony_sleep = need("sleep");
    // Only the lower end is bounded, because values above 1000 have a meaning of their own.
    pony.pony_shit = std::max(0.0, in.real("shit", 0));
    pony.Main_scale = in.level("size", 0.1, 2, 1);
    pony.pony_layer = read_layer(in);
    // The range starts at `nothing_worn`, -1, so a bare head is a valid entry. A hat number past
    // the last one also reads as bare.
    pony.current_hat = in.entry("cur_hat", nothing_worn, hat_count - 1, nothing_worn);
    pony.current_shirt = in.entry("cur_cloth", nothing_worn, cloth_count - 1, nothing_worn);
    pony.DEAD = in.flag("DEAD", false);
    pony.InBondages = in.flag("bond", true);
    pony.Animation = pose_named(in.text("Animation", ""));
    pony.is_ragdoll = in.flag("is_ragdoll", true);
    pony.current_hair = in.entry("cur_hair", 0, hair_count - 1, 0);
    return pony;
}

}  // namespace

// Removal uses only `my_random_id`, and the place is ignored.
void SCR_Savepony(SaveArea& area, PonyFileMode mode, const PonyRecord& pony, Vec2 place) {
    const std::string path = path_of(pony.my_random_id);
    if (mode == PonyFileMode::remove) {
        area.remove(path);
        return;
    }
    area.update(path, [&](IniFile& file) { write_pony({file, "DATA"}, pony, place, mode == PonyFileMode::create); });
}

bool is_pony_file_saved(const SaveArea& area, const PonyRecord& pony) {
    return area.is_saved(path_of(pony.my_random_id));
}

std::vector<std::string> pony_files(SaveArea& area) {
    return area.list("saves", ".pony");
}

std::optional<StoredPony> SCR_Readpony(SaveArea& area, const std::string& file_name, Random& random) {
    const std::optional<IniFile> file = area.try_read(path_of(file_name));
    if (!file) return std::nullopt;

    const SectionReader in(*file, "DATA");
    // The fallback place is drawn even when the file has one, so each successful read advances
    // `random`.
    StoredPony pony{read_pony(in), in.place("last", newborn_place(random))};
    // The name comes from the file's own name, not its contents, so the next save goes back to the
    // same file.
    pony.record.my_random_id = file_name;
    pony.record.pony_layer = unstranded(pony.record.pony_layer, saved_location(area));
    return pony;
}

std::vector<Location> stored_pony_locations(SaveArea& area) {
    const Location saved = saved_location(area);
    std::vector<Location> locations;
    for (const std::string& file_name : pony_files(area)) {
        // A file that cannot be read is skipped, so the result can be shorter than `pony_files`
        // and its indices need not match.
        if (const std::optional<IniFile> file = area.try_read(path_of(file_name))) {
            locations.push_back(unstranded(read_layer({*file, "DATA"}), saved));
        }
    }
    return locations;
}

// The name must hold no spaces: a reset mark lists file names separated by spaces and is split at
// them again. The ending must stay ".pony", by which `pony_files` finds the file.
std::string new_pony_file_name(SaveArea& area, Random& random) {
    constexpr std::array<std::string_view, 4> letter_groups{"ABCDEFGHIJKLMNOP", "QRSTUVWXYZabcdef", "ghijklmnopqrstuv",
                                                            "wxyz1234567890"};
    std::string name;
    do {
        name = "pony_nPONY";
        // The inner pick chooses a group and the outer one a letter from it. The number of letters
        // is drawn once for each attempt.
        for (int letters = random.whole(3, 5); letters > 0; --letters) name += random.pick(random.pick(letter_groups));
        name += ".pony";
    } while (area.exists(path_of(name)));
    return name;
}

Vec2 newborn_place(Random& random) {
    // The horizontal place lies between 3840 and 4352, and the height is fixed.
    return {3840 + random.real(0, 512), 2248};
}

}  // namespace tw
