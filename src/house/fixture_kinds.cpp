#include "house/fixture_kinds.h"

namespace tw {
namespace {

void draw_layer(Canvas& canvas, Piece piece, int frame, Vec2 at, Scale zoom, Colour tint = colours::white) {
    const FixtureKind& kind = fixture_kinds[piece];
    canvas.sprite(kind.picture, frame, at, {.scale = {kind.scale * zoom.x, kind.scale * zoom.y}, .tint = tint});
}

}  // namespace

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

void draw_bath_near_side(Canvas& canvas, int model, Vec2 at, Scale zoom) {
    draw_layer(canvas, Piece::bath, 4 * model, at, zoom);
    draw_layer(canvas, Piece::bath, 4 * model + 2, at, zoom);
}

}  // namespace tw
