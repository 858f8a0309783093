#pragma once

#include "art/furniture.h"
#include "core/depths.h"
#include "core/saves/environment.h"
#include "pony/surroundings.h"

namespace tw {

/// What sets one kind of fixture apart from the others.
struct FixtureKind {
    const Sheet& picture;
    const Sheet& outline;  ///< One frame for each model.
    double scale;
    /// How far its shape reaches above and below its origin, in room pixels. A bed must still fit under the pictures.
    double above, below;
    int resting_depth = depths::furniture;
    Seat seat = Seat::none;
};

inline constexpr PerPiece<FixtureKind> fixture_kinds{{{
    {art::bed_models, art::bed_outlines, 1, 120, 110, depths::furniture, Seat::bed},
    {art::table_models, art::table_outlines, 1, 60, 60, 1000},
    {art::chair_models, art::chair_outlines, 1, 185, 85, depths::furniture, Seat::chair},
    {art::fridge_models, art::fridge_outlines, 1, 200, 240},
    {art::toilet_models, art::toilet_outlines, 1.25, 150, 115, depths::furniture, Seat::toilet},
    {art::kitchen_models, art::kitchen_outlines, 1.5, 250, 290},
    {art::wardrobe_models, art::wardrobe_outlines, 1.25, 230, 270},
    {art::bath_models, art::bath_outlines, 0.75, 60, 105, depths::furniture, Seat::bath},
    {art::picture_models, art::picture_outlines, 1, 80, 80, depths::pictures},
    {art::lamp_models, art::lamp_outlines, 0.75, 200, 100},
    {art::carpet_models, art::carpet_outlines, 0.5, 50, 50},
    {art::tv_model, art::tv_outline, 0.75, 135, 185},
}}};

/// What a model's pictures and its outline cover in the home, about its origin.
Rect drawn_bounds(Piece piece, int model);
/// Draws a model, `zoom` times its size in the home. Of a bath this is what lies behind the bather.
void draw_model(Canvas& canvas, Piece piece, int model, Vec2 at, Colour tint, Scale zoom = 1);
/// Draws the rest of a bath.
void draw_bath_near_side(Canvas& canvas, int model, Vec2 at, Scale zoom = 1);

}  // namespace tw
