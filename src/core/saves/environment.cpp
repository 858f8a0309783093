/*
 * Moves the player's belongings and the look of the home between memory and the "DATA" section of
 * one save file. `stored_pieces` drives both directions for the furniture, so a piece is written
 * and read under the same keys. The tables of bought and used models have a save and a load of
 * their own, and an ordinary `SCR_SaveEnv` leaves their keys alone. The loaders of pieces and
 * sections fill only the entries that the layout already holds, so the caller must give those a
 * value first.
 */
#include "core/saves/environment.h"

#include "core/saves/section.h"

namespace tw {
namespace {

// One row ties a piece to its keys and to its look in a new home: "ref" stands for "ref_x",
// "ref_y", "ref_color_r" and so on. With a changed prefix, homes that are already saved would read
// as the fallback.
struct StoredPiece {
    Piece piece;
    const char* prefix;
    // A row without a tint takes the white of `Placement`.
    Placement fallback;
};

/// In the order of the file.
constexpr std::array<StoredPiece, piece_count> stored_pieces{{
    {Piece::fridge, "ref", {{3228, 1912}}},
    {Piece::chair, "chair", {{6282, 2069}, {152, 101, 166}}},
    {Piece::toilet, "toilet", {{3714, 2039}}},
    {Piece::table, "table", {{4410, 2150}}},
    {Piece::bed, "bed", {{6950, 2042}}},
    {Piece::pictures, "pic", {{6820, 1702}}},
    {Piece::tv, "tv", {{4929, 1968}}},
    {Piece::kitchen, "kit", {{2423, 1854}}},
    {Piece::wardrobe, "wr", {{5730, 1884}}},
    {Piece::lamp, "lamp", {{6102, 2052}}},
    {Piece::carpet, "carpet", {{2415, 2334}}},
    {Piece::bath, "bath", {{4080, 2050}}},
}};

/// The colour of each section's wall and floor in a new home.
constexpr std::array<Colour, section_count> section_colours{
    {{215, 86, 156}, {255, 243, 67}, {62, 181, 241}, {206, 78, 92}, {152, 101, 166}}};

// By the defaults of `Belongings`, the first model of each category is owned and in use.
constexpr Belongings new_game;

std::string numbered(std::string stem, int number) {
    return stem.append(std::to_string(number));
}

/// A category is one hexadecimal digit, and the keys of the last three end in "A".
std::string furniture_key(std::string stem, int category, const std::string& model = {}) {
    // Category 10 becomes "A". The digit comes from the value in `Piece`, so reordering that enum
    // would hand saved furniture to other categories. The tv, number 11, would pick up the
    // literal's closing zero byte, so callers must stop before `category_count`.
    stem += "0123456789A"[category];
    return stem.append(model).append(category >= static_cast<int>(Piece::pictures) ? "A" : "");
}

// Model 5 of the chairs, category 2, gives "fur_opened_25", and model 3 of the carpets, category
// 10, gives "fur_opened_A3A".
std::string bought_key(int category, int model) {
    return furniture_key("fur_opened_", category, std::to_string(model));
}

// With no model, the digit and the ending meet: the pictures, category 8, give
// "fur_category_used_8A".
std::string in_use_key(int category) {
    return furniture_key("fur_category_used_", category);
}

// Each component falls back by itself. With a fallback red of 215, a stored red of 300 becomes
// 215, while a valid stored green and blue are kept.
Colour read_colour(const SectionReader& in, const std::string& prefix, Colour fallback) {
    const auto component = [&](const char* suffix, int otherwise) {
        return static_cast<std::uint8_t>(in.entry(prefix + suffix, 0, 255, otherwise));
    };
    return {component("_r", fallback.r), component("_g", fallback.g), component("_b", fallback.b)};
}

void write_colour(const SectionWriter& out, const std::string& prefix, Colour colour) {
    out.number(prefix + "_r", colour.r);
    out.number(prefix + "_g", colour.g);
    out.number(prefix + "_b", colour.b);
}

void write_furniture_tables(const SectionWriter& out, const Belongings& belongings) {
    for (int category = 0; category < category_count; ++category) {
        for (int model = 0; model < model_count[category]; ++model) {
            out.number(bought_key(category, model), belongings.fur_opened[category][model]);
        }
    }
    for (int category = 0; category < category_count; ++category) {
        out.number(in_use_key(category), belongings.fur_used[category]);
    }
}

void write_layout(const SectionWriter& out, const HomeLayout& home) {
    for (const StoredPiece& stored : stored_pieces) {
        const std::optional<Placement>& piece = home.pieces[stored.piece];
        // A piece that is not in the room keeps the keys it has in the file, since an ordinary
        // save only updates the file.
        if (!piece) continue;
        out.place(stored.prefix, piece->place);
        write_colour(out, std::string(stored.prefix) + "_color", piece->color);
    }
    for (int index = 0; index < section_count; ++index) {
        const std::optional<SectionLook>& look = home.sections[index];
        if (!look) continue;
        // The keys count the sections from 1, so index 0 gives "o_wall1_r" for the red of the wall
        // and "o_wall1_t" for its pattern.
        const std::string wall = numbered("o_wall", index + 1);
        const std::string floor = numbered("o_floor", index + 1);
        write_colour(out, wall, look->wallcolor);
        write_colour(out, floor, look->floorcolor);
        out.number(wall + "_t", look->current_wall);
        out.number(wall + "_p", look->current_pall);
        out.number(floor + "_t", look->current_floor);
    }
}

}  // namespace

Placement default_placement(Piece piece) {
    // The search result is used unchecked, so each `Piece` needs a row in `stored_pieces`.
    return std::ranges::find(stored_pieces, piece, &StoredPiece::piece)->fallback;
}

// For a reset, `belongings` must already hold the hats and clothes read from the old file, as in
// `finish_reset`, because the rewrite keeps only what is written here.
void SCR_SaveEnv(SaveArea& area, const Belongings& belongings, const HomeLayout& home, EnvMode mode) {
    // A reset keeps none of the old home: no places, tints or walls.
    const auto save = mode == EnvMode::reset ? &SaveArea::rewrite : &SaveArea::update;
    (area.*save)(environment_file, [&](IniFile& file) {
        const SectionWriter out(file, "DATA");
        for (int hat = 0; hat < hat_count; ++hat) out.number(numbered("p_hat", hat), belongings.p_hat_opened[hat]);
        for (int cloth = 0; cloth < cloth_count; ++cloth) {
            out.number(numbered("p_cloth", cloth), belongings.p_cloth_opened[cloth]);
        }
        file.write_real("CORE", "first", mode == EnvMode::reset || belongings.isFirstStart);
        // The rewrite drops the furniture keys, so those of a new game are put in. An ordinary
        // save leaves them to `SCR_SaveFur`.
        if (mode == EnvMode::reset) write_furniture_tables(out, new_game);
        write_layout(out, home);
    });
}

void SCR_LoadEnv(SaveArea& area, Belongings& belongings, HomeLayout& home) {
    // `SectionReader` keeps a reference to the file, so the file needs a name here. Its deleted
    // constructor rejects a temporary.
    const IniFile file = area.read(environment_file);
    const SectionReader in(file, "DATA");
    for (int hat = 0; hat < hat_count; ++hat) belongings.p_hat_opened[hat] = in.flag(numbered("p_hat", hat), false);
    for (int cloth = 0; cloth < cloth_count; ++cloth) {
        belongings.p_cloth_opened[cloth] = in.flag(numbered("p_cloth", cloth), false);
    }
    belongings.isFirstStart = SectionReader(file, "CORE").flag("first", true);
    for (const StoredPiece& stored : stored_pieces) {
        std::optional<Placement>& piece = home.pieces[stored.piece];
        if (!piece) continue;
        piece->place = in.place(stored.prefix, stored.fallback.place);
        piece->color = read_colour(in, std::string(stored.prefix) + "_color", stored.fallback.color);
    }
}

void SCR_LoadWalls(SaveArea& area, HomeLayout& home) {
    const IniFile file = area.read(environment_file);
    const SectionReader in(file, "DATA");
    for (int index = 0; index < section_count; ++index) {
        std::optional<SectionLook>& look = home.sections[index];
        if (!look) continue;
        const std::string wall = numbered("o_wall", index + 1);
        const std::string floor = numbered("o_floor", index + 1);
        // The wall and the floor of a section share one fallback colour.
        look->wallcolor = read_colour(in, wall, section_colours[index]);
        look->floorcolor = read_colour(in, floor, section_colours[index]);
        // With three wallpapers, 0 to 2 are accepted and a stored 3 reads as 0.
        look->current_wall = in.entry(wall + "_t", 0, wallpaper_count - 1, 0);
        look->current_pall = in.entry(wall + "_p", 0, overlay_count - 1, 0);
        look->current_floor = in.entry(floor + "_t", 0, floor_pattern_count - 1, 0);
    }
}

void SCR_SaveFur(SaveArea& area, const Belongings& belongings) {
    area.update(environment_file, [&](IniFile& file) { write_furniture_tables({file, "DATA"}, belongings); });
}

void SCR_LoadFur(SaveArea& area, Belongings& belongings) {
    const IniFile file = area.read(environment_file);
    const SectionReader in(file, "DATA");
    for (int category = 0; category < category_count; ++category) {
        for (int model = 0; model < model_count[category]; ++model) {
            // Without a key, only model 0 counts as owned, as in a new game.
            belongings.fur_opened[category][model] = in.flag(bought_key(category, model), model == 0);
        }
        // For the tables, with four models, -1 to 3 are accepted, where -1 is `no_model`. A stored
        // 4 or 1.5 gives model 0.
        belongings.fur_used[category] = in.entry(in_use_key(category), no_model, model_count[category] - 1, 0);
    }
}

}  // namespace tw
