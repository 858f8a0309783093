#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/location.h"
#include "platform/runtime/colour.h"
#include "platform/runtime/geometry.h"

namespace tw {

class Random;
class SaveArea;

/// What a pony does while it is not a loose ragdoll.
enum class Pose {
    none,
    lying_face,
    lying_spine,
    lying_left,
    lying_right,
    lying_left_walk,
    lying_right_walk,
    sit_on_chair,
    sit_on_toilet,
    on_bath,
    on_bed,
};

inline constexpr int hair_count = 10;
inline constexpr int nothing_worn = -1;

/// What lasts of a pony from one launch to the next, besides its place. It starts as an empty file reads.
struct PonyRecord {
    std::string my_random_id = "0";  ///< The bare name of its file. A file named "0" is never read back.
    std::string Name = "noname";

    Colour Color_main{};  ///< The coat.
    Colour Color_outline{};
    Colour Color_eye{};   ///< The iris.
    Colour Color_eye2{};  ///< The eyelids.
    Colour Color_hair{};
    bool corn_visible = false;  ///< It has a horn.
    bool Wing_visible = false;  ///< It has wings.
    int current_hair = 0;       ///< The mane style.
    int current_hat = nothing_worn;
    int current_shirt = nothing_worn;

    double year = 0;         ///< Its age, up to 2.5.
    double Main_scale = 1;   ///< Its size.
    bool InBondages = true;  ///< It is a swaddled baby.
    double likely_job = 0;   ///< Only carried along.

    double pony_food = 0;  ///< The three needs run from 0 to 1000, which is satisfied.
    double pony_water = 0;
    double pony_sleep = 0;
    double pony_shit = 0;  ///< Above 1000 it relieves itself.
    bool DEAD = false;     ///< Its last countdown is running.

    Location pony_layer = Location::home;  ///< The room that it lives in.
    Pose Animation = Pose::none;           ///< Held only while `is_ragdoll` is false.
    bool is_ragdoll = true;

    bool operator==(const PonyRecord&) const = default;
};

/// A pony as its file gives it. The place is apart because the soul and the body each have their own.
struct StoredPony {
    PonyRecord record;
    Vec2 last_place{};
};

enum class PonyFileMode {
    create,  ///< A newborn's first file: a loose ragdoll, with no keys yet for clothes and mane style.
    save,
    remove,
};

/// Writes or deletes the file named by `my_random_id`. For `create` the place is a fresh `newborn_place`.
void SCR_Savepony(SaveArea& area, PonyFileMode mode, const PonyRecord& pony, Vec2 place = {});

/// Whether the disk has the latest write or deletion of the file, which it may have refused and left in memory.
bool is_pony_file_saved(const SaveArea& area, const PonyRecord& pony);

/// The bare names of all pony files, sorted.
std::vector<std::string> pony_files(SaveArea& area);

/// Reads one of them. A file that cannot be read gives no pony and is left alone, so that it can still be rescued.
/// A pony stored underwater while the saved location is elsewhere is read as being on the beach.
std::optional<StoredPony> SCR_Readpony(SaveArea& area, const std::string& file_name, Random& random);

/// The rooms in which the ponies of the files live, as `SCR_Readpony` reads them, in the order of the files.
std::vector<Location> stored_pony_locations(SaveArea& area);

/// Draws a `my_random_id` that no file has yet.
std::string new_pony_file_name(SaveArea& area, Random& random);

/// A random place on the floor near the middle of the home.
Vec2 newborn_place(Random& random);

}  // namespace tw
