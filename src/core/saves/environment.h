#pragma once

#include <array>
#include <optional>

#include "core/enum_array.h"
#include "platform/runtime/colour.h"
#include "platform/runtime/geometry.h"

namespace tw {

class SaveArea;

inline constexpr const char* environment_file = "saves/env.bin";

inline constexpr int hat_count = 38;
inline constexpr int garment_count = 30;
inline constexpr int cloth_count = 32;  ///< The flags stored for them, two of which are spare.

/// The home's furniture: the eleven categories of the catalogue, then the tv, which is always there.
enum class Piece { bed, table, chair, fridge, toilet, kitchen, wardrobe, bath, pictures, lamp, carpet, tv };

inline constexpr int category_count = 11;
inline constexpr int piece_count = 12;

/// A table with one entry for each piece of furniture.
template <class T>
using PerPiece = EnumArray<Piece, T, piece_count>;

inline constexpr PerPiece<int> model_count{{3, 4, 6, 3, 3, 3, 3, 3, 3, 3, 4, 1}};
inline constexpr int most_models = 6;
inline constexpr int no_model = -1;

/// What the player owns, kept in "saves/env.bin". It starts as that of a new game.
struct Belongings {
    std::array<bool, 40> p_hat_opened{};  ///< Hats owned. Only the first `hat_count` exist and are stored.
    std::array<bool, cloth_count> p_cloth_opened{};
    /// The models bought, for each piece. The tv's entry in this table and the next is not stored.
    PerPiece<std::array<bool, most_models>> fur_opened{
        {{{true}, {true}, {true}, {true}, {true}, {true}, {true}, {true}, {true}, {true}, {true}, {true}}}};
    /// The model that stands in the home, or `no_model`.
    PerPiece<int> fur_used{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, no_model}};
    bool isFirstStart = true;  ///< The home has not been entered since the install or the last reset.

    bool operator==(const Belongings&) const = default;
};
static_assert(hat_count <= std::ssize(decltype(Belongings::p_hat_opened){}) && garment_count <= cloth_count,
              "every hat and garment has a flag of its own");

/// Where a piece of furniture stands and how it is tinted.
struct Placement {
    Vec2 place{};
    Colour color{255, 255, 255};

    bool operator==(const Placement&) const = default;
};

inline constexpr int section_count = 5;
inline constexpr int wallpaper_count = 3;
inline constexpr int overlay_count = 5;
inline constexpr int floor_pattern_count = 2;

/// How one of the house's five sections is decorated.
struct SectionLook {
    Colour wallcolor{255, 255, 255};
    Colour floorcolor{255, 255, 255};
    int current_wall = 0;   ///< The wallpaper pattern.
    int current_pall = 0;   ///< The style of the overlay on the wall.
    int current_floor = 0;  ///< The floor pattern.

    bool operator==(const SectionLook&) const = default;
};

/// The furniture and the sections that exist in the room. Only those are saved and loaded, so away from home it is
/// empty; to load something, give it any value first.
struct HomeLayout {
    PerPiece<std::optional<Placement>> pieces{};
    std::array<std::optional<SectionLook>, section_count> sections{};  ///< From left to right.
};

/// Where a piece stands in a new home.
Placement default_placement(Piece piece);

enum class EnvMode {
    save,
    reset,  ///< Keeps the hats and clothes, but writes a first start and the furniture of a new game.
};

/// Writes the hats and clothes, the first-start flag, the pieces and the sections.
void SCR_SaveEnv(SaveArea& area, const Belongings& belongings, const HomeLayout& home, EnvMode mode = EnvMode::save);
/// Reads the hats and clothes, the first-start flag and the pieces.
void SCR_LoadEnv(SaveArea& area, Belongings& belongings, HomeLayout& home);
/// Reads the sections.
void SCR_LoadWalls(SaveArea& area, HomeLayout& home);

/// These two move `fur_opened` and `fur_used`.
void SCR_SaveFur(SaveArea& area, const Belongings& belongings);
void SCR_LoadFur(SaveArea& area, Belongings& belongings);

}  // namespace tw
