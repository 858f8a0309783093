/*
 * Draws a furniture model from the layers of its sheet and measures the area it covers. Both rest
 * on one frame layout: a model's layers lie next to each other, so with n layers model m starts at
 * frame n * m. Drawing passes through one helper that applies the kind's own scale, so callers
 * hand over only their extra zoom.
 */
#include "house/fixture_kinds.h"

namespace tw {
namespace {

void draw_layer(Canvas& canvas, Piece piece, int frame, Vec2 at, Scale zoom, Colour tint = colours::white) {
    const FixtureKind& kind = fixture_kinds[piece];
    canvas.sprite(kind.picture, frame, at, {.scale = {kind.scale * zoom.x, kind.scale * zoom.y}, .tint = tint});
}

/// The chair is drawn in two layers and the bath in four, two of which its second layer draws.
int layers_of(Piece piece) {
    return piece == Piece::chair ? 2 : piece == Piece::bath ? 4 : 1;
}

}  // namespace

Rect drawn_bounds(Piece piece, int model) {
    const FixtureKind& kind = fixture_kinds[piece];
    Rect bounds = kind.outline.bounds(model);
    const int layers = layers_of(piece);
    // For bath model 2 this takes in frames 8 to 11, the near side included, although draw_model
    // leaves that out.
    for (int frame = layers * model; frame < layers * (model + 1); ++frame) {
        const Rect layer = kind.picture.bounds(frame);
        bounds = {std::min(bounds.left, layer.left), std::min(bounds.top, layer.top),
                  std::max(bounds.right, layer.right), std::max(bounds.bottom, layer.bottom)};
    }
    return bounds.scaled(kind.scale);
}

void draw_model(Canvas& canvas, Piece piece, int model, Vec2 at, Colour tint, Scale zoom) {
    if (piece == Piece::chair) {
        draw_layer(canvas, piece, 2 * model, at, zoom);
        draw_layer(canvas, piece, 2 * model + 1, at, zoom, tint);
    } else if (piece == Piece::bath) {
        draw_layer(canvas, piece, 4 * model + 3, at, zoom);
        draw_layer(canvas, piece, 4 * model + 1, at, zoom);
    } else {
        draw_layer(canvas, piece, model, at, zoom, piece == Piece::carpet ? tint : colours::white);
    }
}

// Call it after draw_model, with the same place and zoom, so that whatever is drawn between the
// two calls sits inside the bath.
void draw_bath_near_side(Canvas& canvas, int model, Vec2 at, Scale zoom) {
    draw_layer(canvas, Piece::bath, 4 * model, at, zoom);
    draw_layer(canvas, Piece::bath, 4 * model + 2, at, zoom);
}

}  // namespace tw
